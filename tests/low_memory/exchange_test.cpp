#include <qor/apdu.h>
#include <qor/card_events.h>
#include <qor/desfire_data.h>
#include <qor/display.h>
#include <qor/eeprom.h>
#include <qor/emulation.h>
#include <qor/open.h>
#include <qor/reader_time.h>

#include "failing_allocation.hpp"
#include "support/cards/apdu_card.hpp"
#include "support/cards/firmware_desfire.hpp"
#include "support/fixtures.hpp"
#include "support/server.hpp"

namespace qor::test {
namespace {

// Far more allocations than any of these calls makes.
constexpr int kMaxAllocations = 2000;

// Fails the allocations of `call`, one in each round, from the first to the last. A round must end
// in QOR_NO_MEMORY_ERROR, with none of the call's bytes sent to `device` or all of them, and leave
// the reader ready for the next call. `prepare` readies the device for a call.
void fail_each_allocation(
    Sheltered& device, const std::function<QOR_STATUS()>& call,
    const std::function<void()>& prepare = [] {}) {
  prepare();
  ASSERT_EQ(call(), QOR_OK);
  const Data whole = std::exchange(device.sent, {});
  for (int index = 0;; ++index) {
    ASSERT_LT(index, kMaxAllocations);
    SCOPED_TRACE("allocation " + std::to_string(index));
    prepare();
    QOR_STATUS status = QOR_OK;
    bool failed = false;
    {
      const FailingAllocation failing{index};
      status = call();
      failed = failing.failed();
    }
    if (!failed) {
      EXPECT_GT(index, 0);
      EXPECT_EQ(status, QOR_OK);
      return;
    }
    EXPECT_EQ(status, QOR_NO_MEMORY_ERROR);
    const Data sent = std::exchange(device.sent, {});
    EXPECT_TRUE(sent.empty() || sent == whole) << hex(sent);
    prepare();
    EXPECT_EQ(call(), QOR_OK) << "the call after it";
    device.sent.clear();
  }
}

template <class Inner>
class LowMemory : public ::testing::Test {
 protected:
  void fail_each_allocation(
      const std::function<QOR_STATUS()>& call, const std::function<void()>& prepare = [] {}) {
    test::fail_each_allocation(device, call, prepare);
  }

  Inner inner;
  Sheltered device{inner};
  Rig rig{device};
  QOR_HANDLE* const handle = rig.handle;
};

// A reader that waits for the block of a command it has acknowledged.
using OnFirmware = LowMemory<Firmware>;

TEST_F(OnFirmware, TheClockIsSetWholeOrNotAtAll) {
  inner.on(0x32, [this](const Call& call) { inner.answer(call); });
  const Data password = bytes("'password'"), time = bytes("18 0C 1F 17 3B 3A");
  fail_each_allocation([&] { return SetReaderTimeHnd(handle, password.data(), time.data()); });
  EXPECT_EQ(inner.calls.back().block, password + time);
}

TEST_F(OnFirmware, EepromWritesGoWholeOrNotAtAll) {
  const auto confirm = [this](const Call& call) { inner.answer(call); };
  inner.on(0x35, confirm);
  inner.on(0xE3, confirm);
  const Data password = bytes("'password'"), data = counting(128, 1);
  fail_each_allocation([&] { return EE_WriteHnd(handle, 0x10, 128, data.data()); });
  EXPECT_EQ(inner.calls.back().block, bytes("10 00 00 00 80 00 00 00") + data);
  fail_each_allocation(
      [&] { return ReaderEepromWriteHnd(handle, data.data(), 0x10, 128, password.data()); });
  EXPECT_EQ(inner.calls.back().block, bytes("10 00 00 00 80 00 00 00") + password + data);
}

// Whatever it is sent, the card answers that all went well.
class AgreeingCard : public ApduCard {
  Data respond(const Data&) override { return sw(0x9000); }
};

TEST_F(OnFirmware, AnApduInPiecesGoesWholeOrNotAtAll) {
  AgreeingCard card;
  inner.present(card);
  const Data command =
      bytes("00 D6 00 00 FF") + counting(255) + bytes("00 D6 00 00 20") + counting(32);
  Data response(QOR_MAX_RESPONSE_APDU);
  uint32_t length = 0;
  fail_each_allocation([&] {
    return APDUPlainTransceiveHnd(handle, command.data(), static_cast<uint32_t>(command.size()),
                                  response.data(), &length);
  });
  EXPECT_EQ(card.commands.back(), command);
}

TEST_F(OnFirmware, ADesfireFileIsWrittenInPiecesWholeOrNotAtAll) {
  FirmwareDesfire card;
  card.applications.emplace(0x123456,
                            FirmwareDesfire::Application{0, Data(16), {}, {{7, {Data(400)}}}});
  const Data& file = card.applications.at(0x123456).files.at(7).contents;
  inner.present(card);
  const Data data = counting(400, 1);
  uint16_t status = 0, time = 0;
  fail_each_allocation([&] {
    return Qor_int_DesfireWriteStdDataFileM(handle, 9, 0xFF123456, 2, 7, 0, 400, 3, data.data(),
                                            &status, &time);
  });
  EXPECT_EQ(file, data);
}

// A reader that expects literal bytes.
class OnScript : public LowMemory<Script> {
 protected:
  std::function<void()> expecting(std::string steps) {
    return [this, steps = std::move(steps)] {
      static_cast<void>(inner.finish());
      inner.add(steps);
    };
  }

  void TearDown() override { EXPECT_EQ(inner.finish(), ""); }
};

TEST_F(OnScript, AMessageInRamGoesInPiecesWholeOrNotAtAll) {
  const Data x = bytes("77*300");
  const std::string steps =
      asks("4A 01 00", "F500 03 F2 D1 01 EE 77*235") + " < AD > 05 77*4 FE < DD " + answers("4A");
  fail_each_allocation(
      [&] { return RamWriteEmulationNdefHnd(handle, 1, x.data(), 1, x.data(), 0, x.data(), 238); },
      expecting(steps));
}

TEST_F(OnScript, ThePlanesOfAPictureGoWholeOrNotAtAll) {
  const Data bitmap = bytes("0F*1024");
  std::string steps = asks("A5 A8") + answers("A5") + asks("A5 A3", "01 02 03 04") + answers("A5");
  for (const char* plane : {"00", "01", "02", "03"}) {
    steps += std::string{" > 55 A6 AA 06 01 10 ck < AC A6 CA 06 01 00 ck > "} + plane +
             " 0506 0708 0F*256 ck" + answers("A6");
  }
  fail_each_allocation(
      [&] {
        return Display_ShowBitmapHnd(handle, reinterpret_cast<const char*>(bitmap.data()),
                                     0x01020304, 0x0506, 0x0708);
      },
      expecting(steps));
}

TEST_F(OnScript, AClearAndTheCommandAfterItGoWholeOrNotAtAll) {
  const std::string steps = asks("A5 A8") + answers("A5") + asks("A5 32", "0C 1E") + answers("A5");
  fail_each_allocation([&] { return Display_ShowTimeHnd(handle, 12, 30); }, expecting(steps));
}

// With card-ID reporting running, the reader may send card events where an acknowledge is due.
// They are kept while it waits for the block. Here they are removals and long noise, which ask the
// reader nothing when they are reported.
class InSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReaderOpenEx(1, server.port_name(), 0, kNoReset), QOR_OK);
    ASSERT_EQ(StartAsyncSession([](const char*, const char*, const char*) {}, nullptr), QOR_OK);
  }
  void TearDown() override {
    EXPECT_EQ(StopAsyncSession(), QOR_OK);
    ReaderClose();
  }

  Firmware inner;
  Sheltered device{inner};
  Server server{device, Server::Link::Pty};
};

TEST_F(InSession, EventsBeforeAnAcknowledgeLeaveTheCommandWholeOrNotSent) {
  inner.on_intro(0x32, [this](const Call& call) {
    inner.send(bytes("'!!!' 80*30 '!!'"));
    inner.acknowledge(call);
    inner.expect_block(call.length, [this, call](const Data&) { inner.answer(call); });
  });
  const Data password = bytes("'password'"), time = bytes("18 0C 1F 17 3B 3A");
  fail_each_allocation(device, [&] { return SetReaderTime(password.data(), time.data()); });
}

}  // namespace
}  // namespace qor::test
