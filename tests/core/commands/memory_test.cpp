#include <qor/eeprom.h>
#include <qor/reader_keys.h>
#include <qor/reader_time.h>
#include <qor/subscription.h>
#include <qor/user_data.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class ReaderMemory : public ScriptTest {
 protected:
  const Data password = bytes("'password'");
  const Data other = bytes("'new-word'");
  const Data data = counting(200);
  Data out = Data(40, 0xEE);

  std::string first(size_t count) const { return hex(slice(data, 0, count)); }
};

TEST_F(ReaderMemory, KeysAndPasswords) {
  run({
      {CALL(ReaderKeyWrite(data.data(), 3)),
       "> 55 12 AA 07 03 00 F0 < AC 12 CA 07 03 00 ck > 00 01 02 03 04 05 08" + answers("12")},
      {CALL(ReaderKeyWriteM(handle, data.data(), 40)), asks("12 28", first(6)) + refuses("07"),
       QOR_MAX_KEY_INDEX_EXCEEDED},
      {CALL(ReaderKeysLock(password.data())), asks("27", "'password'") + answers("27")},
      {CALL(ReaderKeysUnlock(password.data())), asks("28", "'password'") + refuses("78"),
       QOR_WRONG_PASSWORD},
      {CALL(ChangeReaderPassword(password.data(), other.data())),
       asks("33", "'password' 'new-word'") + answers("33")},
      {CALL(ChangeReaderJobId(data.data() + 1, password.data())),
       asks("36", "01 02 'password'") + answers("36")},
  });
}

TEST_F(ReaderMemory, StillWorkingDoesNotConfirmAKeyCommand) {
  const auto working = [](const std::string& code) { return "< A1 " + code + " 85 00 00 00 ck"; };
  run({
      {CALL(ReaderKeyWrite(data.data(), 0)), asks("12", first(6)) + working("12"),
       QOR_COMMUNICATION_ERROR},
      {CALL(ReaderKeysLock(password.data())), asks("27", "'password'") + working("27"),
       QOR_COMMUNICATION_ERROR},
      {CALL(ChangeReaderPassword(password.data(), other.data())),
       asks("33", "'password' 'new-word'") + working("33"), QOR_COMMUNICATION_ERROR},
  });
}

TEST_F(ReaderMemory, UserDataAreWrittenAndReadWhole) {
  run({
      {CALL(WriteUserData(data.data())), asks("1C", first(16)) + answers("1C")},
      {CALL(WriteUserDataExtM(handle, data.data())), asks("1C 02", first(32)) + answers("1C")},
      {CALL(WriteUserDataHnd(handle, data.data(), 1)), asks("1C 02", first(32)) + answers("1C")},
      {CALL(ReadUserDataExt(out.data())), asks("1B 02") + answers("1B", "11*33")},
      {CALL(ReadUserData(out.data())), asks("1B") + answers("1B", "22*32")},
      {CALL(ReadUserDataHnd(handle, out.data(), 1)), asks("1B 02") + answers("1B", "33*31"),
       QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(out, bytes("22*16 11*16 EE*8"));
}

TEST_F(ReaderMemory, ProtectedEeprom) {
  const std::string read = asks("34", "04 03 02 01 03 00 00 00 EE EE EE");
  run({
      {CALL(ReaderEepromWrite(data.data(), 0x0102, 128, password.data())),
       asks("35", "02 01 00 00 80 00 00 00 'password' " + first(128)) + answers("35")},
      {CALL(ReaderEepromWrite(data.data(), 0, 129, password.data())), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(ReaderEepromRead(Data(129).data(), 0, 129)), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(ReaderEepromRead(out.data(), 0x01020304, 3)), read + answers("34", "01 02 03 04"),
       QOR_COMMUNICATION_ERROR},
      {CALL(ReaderEepromRead(out.data(), 0x01020304, 3)), read + answers("34", "0A 0B 0C")},
  });
  EXPECT_EQ(out, bytes("0A 0B 0C EE*37"));
}

TEST_F(ReaderMemory, DirectEeprom) {
  const std::string read = asks("E2", "10 00 00 00 02 00 00 00");
  run({
      {CALL(EE_Write(0x10, 184, data.data())),
       asks("E3", "10 00 00 00 B8 00 00 00 " + first(184)) + answers("E3")},
      {CALL(EE_Write(0x10, 0, data.data())), asks("E3", "10 00*7") + answers("E3")},
      {CALL(EE_Write(0, 185, data.data())), "", QOR_MAX_SIZE_EXCEEDED},
      {CALL(EE_Write(0, 0, nullptr)), "", QOR_NO_MEMORY_ERROR},
      {CALL(EE_Read(0, 1, nullptr)), "", QOR_NO_MEMORY_ERROR},
      {CALL(EE_Read(0x10, 2, out.data())), read + answers("E2", "0A 0B 0C")},
      {CALL(EE_Read(0x10, 2, out.data())), read + answers("E2")},
      {CALL(EE_Lock(password.data(), 5)), asks("E1", "01 'password'") + answers("E1")},
      {CALL(EE_LockHnd(handle, password.data(), 0)), asks("E1", "00 'password'") + answers("E1")},
      {CALL(EE_Password_Change(password.data(), other.data())),
       asks("E0", "'password' 'new-word'") + answers("E0")},
      {CALL(WriteReaderId(data.data())),
       asks("E3", "6D 02 00 00 10 00 00 00 " + first(16)) + answers("E3")},
      {CALL(WriteSamUnlockKey(3, 4, data.data())),
       asks("E3", "5A 02 00 00 13 00 00 00 03 04 " + first(16) + " 0E") + answers("E3")},
  });
  EXPECT_EQ(out, bytes("0A 0B EE*38"));
}

TEST_F(ReaderMemory, Clock) {
  run({
      {CALL(SetReaderTime(password.data(), data.data())),
       asks("32", "'password' " + first(6)) + answers("32")},
      {CALL(GetReaderTime(out.data())), asks("31") + answers("31", "18 0C 1F 17 3B 3A 99")},
      {CALL(GetReaderTime(out.data())), asks("31") + answers("31", "00*5"),
       QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(out, bytes("18 0C 1F 17 3B 3A EE*34"));
}

TEST_F(ReaderMemory, Subscriptions) {
  run({
      {CALL(SubscribeSector(0x21, 0x11223344)),
       "> 55 FE AA 05 02 21 ck < AC FE CA 05 00 00 ck > 44 33 22 11 4B" + answers("FE")},
      {CALL(SubscribeBlock(9, 1)), asks("FE 01 09", "01 00 00 00") + answers("FE")},
      {CALL(BusAdminCardMake(0x11223344, data.data())),
       asks("FD", first(8) + " 44 33 22") + answers("FD")},
  });
}

}  // namespace
}  // namespace qor::test
