/*
 * Checks how encryption job calls turn a time window into minutes, confirm a result and split
 * serial numbers. Times are seconds since 1970; the request carries the start in minutes from the
 * beginning of 2012, less one hour, and then the length of the window in minutes. Windows outside
 * the limits are refused before anything is sent.
 */
#include <qor/encryption_job.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

// 1,325,376,000 is 2012-01-01 00:00 UTC. The added hour cancels the one the call takes off, so
// this start is sent as minute 0.
constexpr uint32_t kFirstStart = 1'325'376'000 + 3600;
// The last second of minute FFFFFF, the highest start that fits three bytes: 16,777,216 * 60 - 1
// seconds after the first start.
constexpr uint32_t kLastStart = 2'332'008'959 + 3600;
// The last second of minute 0FFFFF: 1,048,576 * 60 - 1.
constexpr uint32_t kLongest = 62'914'559;

class EncryptionJob : public ScriptTest {
 protected:
  // The minute count depends on the local time zone, so it is pinned to UTC before a test runs.
  EncryptionJob() { setenv("TZ", "UTC0", 1); }
  ~EncryptionJob() override { unsetenv("TZ"); }

  QOR_STATUS next_card(uint32_t from, uint32_t to) {
    return CardEncryption_GetNextEncryptedCard(from, to, card);
  }

  char card[255] = {};
};

TEST_F(EncryptionJob, TheWindowIsCountedInMinutes) {
  const std::string longest = answers("A1", "41*254"), answer = answers("A1", "'card'");
  // Seconds are rounded down: 3599 / 60 = 59 = 3B. The 254 characters and their terminator just
  // fill card, and the shorter answer after it must be terminated as well.
  run({
      {CALL(next_card(kFirstStart, kFirstStart + 3599)), asks("A1", "000000 3B0000") + longest},
      {CALL(next_card(kLastStart, kLastStart + kLongest)), asks("A1", "FFFFFF FFFF0F") + answer},
      {CALL(next_card(kFirstStart - 1, kFirstStart)), "", QOR_PARAMETERS_ERROR},
      {CALL(next_card(kLastStart + 1, kLastStart + 1)), "", QOR_PARAMETERS_ERROR},
      {CALL(next_card(kFirstStart + 1, kFirstStart)), "", QOR_PARAMETERS_ERROR},
      {CALL(next_card(kFirstStart, kFirstStart + kLongest + 1)), "", QOR_PARAMETERS_ERROR},
  });
  EXPECT_STREQ(card, "card");
}

TEST_F(EncryptionJob, DaylightSavingTimeTakesAnotherHourOff) {
  constexpr uint32_t kJuly = 1'341'100'800;  // 262,080 minutes into 2012
  run({{CALL(next_card(kJuly, kJuly)), asks("A1", "84FF03 000000") + answers("A1", "00")}});
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  // UTC gives 262,080 - 60 = 262,020 = 03FF84. Summer time takes off 60 more: 261,960 = 03FF48.
  run({{CALL(next_card(kJuly, kJuly)), asks("A1", "48FF03 000000") + answers("A1", "00")}});
}

TEST_F(EncryptionJob, AResultHasToConfirmTheDataLength) {
  const Data data = counting(5, 0xD0);
  std::string result(252, '?');
  uint32_t size = 0;
  const auto next = [&](uint32_t length) {
    return CardEncryption_GetNext(0x0102, kFirstStart + 60, kFirstStart + 180, length, data.data(),
                                  &size, result.data());
  };
  const std::string request = asks("A4", "010000 020000 02010000 02000000 D0 D1");
  // A result ends in DA BE and the data length sent, here 02. A 03 there fails, and so does an
  // answer too short to hold this ending.
  run({
      {CALL(next(2)), request + answers("A4", "41 00 42 DA BE 02")},
      {CALL(next(2)), request + answers("A4", "43 DA BE 03"), QOR_COMMAND_FAILED},
      {CALL(next(2)), request + answers("A4", "BE 02"), QOR_COMMAND_FAILED},
      {CALL(next(5)), "", QOR_PARAMETERS_ERROR},
  });
  EXPECT_EQ(size, 3U);
  // The three bytes before the ending are copied, zero included, and a terminator follows. The
  // question mark shows that nothing is written beyond it.
  EXPECT_EQ(result.substr(0, 5), std::string("A\0B\0?", 5));
}

TEST_F(EncryptionJob, SerialNumbers) {
  uint32_t serial = 0, low = 0, job = 0;
  uint64_t sevrin = 0;
  uint8_t extra = 0;
  const std::string serials = asks("A3") + answers("A3", "34 12 56 0102030405060788");
  run({
      {CALL(CardEncryption_GetActualCardSN(&serial, &low)),
       asks("A2") + answers("A2", "01 F0 02 03")},
      {CALL(CardEncryption_GetActualCardSN(&serial, &low)), asks("A2") + answers("A2", "00*5"),
       QOR_PARAMETERS_ERROR},
      {CALL(CardEncryption_GetJobSN(&job)), serials},
      {CALL(CardEncryption_GetJobSN(&job)), asks("A3") + answers("A3", "00*10"),
       QOR_PARAMETERS_ERROR},
      {CALL(CardEncryption_GetSevrinSN(&sevrin, &extra)), serials},
      {CALL(CardEncryption_Initialize(1, 2)), "", QOR_NOT_IMPLEMENTED},
  });
  // The second number is the low 15 bits of the first: F001 without its top bit is 7001.
  EXPECT_EQ(std::tuple(serial, low, job), std::tuple(0x0302F001U, 0x7001U, 0x1234U));
  EXPECT_EQ(sevrin, 0x8807060504030201U);
  EXPECT_EQ(extra, 0x56);

  sevrin = job = extra = 0;
  run({{CALL(CardEncryption_GetJobSN_SevrinSNHnd(handle, &job, &sevrin, &extra)), serials}});
  EXPECT_EQ(std::tuple(job, sevrin, extra), std::tuple(0x1234U, 0x8807060504030201U, 0x56));
}

}  // namespace
}  // namespace qor::test
