#include <qor/atecc608.h>
#include <qor/features.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class Features : public ScriptTest {
 protected:
  uint8_t* room(uint8_t size) {
    out.assign(size, 0xEE);
    length = size;
    return out.data();
  }

  Data out;
  uint8_t length = 0;
};

// E2 is the CRC of "abc".
TEST_F(Features, RecordsCarryACrc) {
  run({
      {CALL(SetDiscoveryLoop(bytes("'abc'").data(), 3)), asks("C4 81", "'abc' E2") + answers("C4")},
      {CALL(SetFeaturesHnd(handle, 0x90, Data(254).data(), 254)), "", QOR_PARAMETERS_ERROR},
  });

  const struct {
    const char* block;
    uint8_t room;
    QOR_STATUS status;
    uint8_t length;
    const char* out;
  } cases[] = {
      {"'abc' E2", 3, QOR_OK, 3, "'abc'"},
      {"'abc' E2", 4, QOR_OK, 3, "'abc' EE"},
      {"'abc' E3", 4, QOR_CHKSUM_ERROR, 3, "EE*4"},
      {"'abc' E3", 2, QOR_BUFFER_OVERFLOW, 0, "EE*2"},
  };
  for (const auto& row : cases) {
    run({{CALL(GetDiscoveryLoopSetup(room(row.room), &length)),
          asks("C3 81") + answers("C3", row.block), row.status}});
    EXPECT_EQ(length, row.length);
    EXPECT_EQ(out, bytes(row.out));
  }
  run({{CALL(GetFeaturesSetupHnd(handle, 0x90, room(4), &length)),
        asks("C3 90") + "< DE C3 ED 01 00 00 ck 07", QOR_COMMUNICATION_ERROR}});
}

TEST_F(Features, UniqueIdAid) {
  const Data aid = counting(17, 0xF0);
  const std::string record = "07 F0F1F2F3F4F5F6 00*9 28";
  const std::string read = asks("C3 82");
  run({
      {CALL(SetMobileUniqueIdAid(aid.data(), 7)), asks("C4 82", record) + answers("C4")},
      {CALL(SetMobileUniqueIdAid(aid.data(), 0)), "", QOR_PARAMETERS_ERROR},
      {CALL(SetMobileUniqueIdAid(aid.data(), 17)), "", QOR_PARAMETERS_ERROR},
      {CALL(GetMobileUniqueIdAid(room(6), &length)), read + answers("C3", record),
       QOR_BUFFER_OVERFLOW},
      {CALL(GetMobileUniqueIdAid(room(99), &length)), read + answers("C3", "11 00*16 8D"),
       QOR_COMMUNICATION_ERROR},
      {CALL(GetMobileUniqueIdAid(room(99), &length)), read + answers("C3", "01 00*16 00"),
       QOR_CHKSUM_ERROR},
      {CALL(GetMobileUniqueIdAid(room(8), &length)), read + answers("C3", record)},
  });
  EXPECT_EQ(length, 7);
  EXPECT_EQ(out, bytes("F0F1F2F3F4F5F6 EE"));
}

TEST_F(Features, MobileData) {
  run({
      {CALL(GetMobileAdditionalData(room(31), &length)), "", QOR_PARAMETERS_ERROR},
      {CALL(GetMobileAdditionalData(room(32), &length)), asks("C5") + answers("C5", "11*33"),
       QOR_BUFFER_OVERFLOW},
  });
  EXPECT_EQ(length, 0);
  run({{CALL(GetMobileAdditionalData(room(32), &length)), asks("C5") + answers("C5", "01 02")}});
  EXPECT_EQ(length, 2);
  EXPECT_EQ(out, bytes("01 02 EE*30"));
}

using Atecc608 = Features;

TEST_F(Atecc608, Writes) {
  const Data prefix(4, 0x11), first(32, 0x22), second(32, 0x33);
  const std::string key = "09 11*4 22*32 33*32", done = answers("C7");
  run({
      {CALL(ATECC608LockConfig()), asks("C7 82") + done},
      {CALL(ATECC608LockDataAndOtp()), asks("C7 83") + done},
      {CALL(ATECC608LockKeySlot(5)), asks("C7 83 05") + refuses("6B"), QOR_ECC_STORAGE_ERROR},
      {CALL(SetATECC608IOSecretKey()), asks("C7 86") + done},
      {CALL(SetATECC608DefaultSlotsConfiguration()), asks("C7 88") + done},
      {CALL(SetATECC608DefaultKeysConfiguration()), asks("C7 89") + done},
      {CALL(SetATECC608ECCPrivateKey(2, prefix.data(), 9, first.data(), second.data())),
       asks("C7 87 02", key) + done},
      {CALL(SetATECC608ECCPrivateKeyUnencryptedM(handle, 2, 9, prefix.data(), first.data(),
                                                 second.data())),
       asks("C7 85 02", key) + done},
      {CALL(SetATECC608Hnd(handle, 0x90, 1, nullptr, 0)), asks("C7 90 01") + done},
      {CALL(SetATECC608Hnd(handle, 0x90, 1, prefix.data(), 2)), asks("C7 90 01", "11 11") + done},
      {CALL(SetATECC608Hnd(handle, 0x90, 1, prefix.data(), 0)), "", QOR_PARAMETERS_ERROR},
      {CALL(SetATECC608Hnd(handle, 0x90, 1, nullptr, 2)), "", QOR_PARAMETERS_ERROR},
      {CALL(SetATECC608Hnd(handle, 0x90, 1, Data(255).data(), 255)), "", QOR_PARAMETERS_ERROR},
  });
}

TEST_F(Atecc608, Reads) {
  uint8_t config[128] = {}, otp[64] = {}, revision[4] = {}, values[4] = {};
  run({
      {CALL(GetATECC608ConfigZone(config)), asks("C8 80") + answers("C8", "11*128")},
      {CALL(GetATECC608OtpZone(otp)), asks("C8 81") + answers("C8", "22*65"), QOR_BUFFER_OVERFLOW},
      {CALL(GetATECC608InfoRevision(revision)), asks("C8 8A") + answers("C8", "00 00 60 02")},
      {CALL(GetATECC608ZonesLockStatus(values, values + 1)), asks("C8 82") + answers("C8 55 01")},
      {CALL(GetATECC608SettingsHnd(handle, 0x90, 1, nullptr, nullptr, nullptr, nullptr)),
       asks("C8 90 01") + answers("C8")},
      {CALL(GetATECC608SettingsHnd(handle, 0x90, 1, values + 2, values + 3, room(3), &length)),
       asks("C8 90 01") + answers("C8 0A 0B", "01 02")},
  });
  EXPECT_EQ(copy(config), bytes("11*128"));
  EXPECT_EQ(hex(revision), "00 00 60 02");
  EXPECT_EQ(hex(values), "55 01 0A 0B");
  EXPECT_EQ(length, 2);
  EXPECT_EQ(hex(out), "01 02 EE");
}

}  // namespace
}  // namespace qor::test
