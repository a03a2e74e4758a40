#include "fixture.hpp"

namespace qor::test {
namespace {

using DesfireFiles = DesfireTest;

// File 7 with the key numbers 1, 2, 3 and 4.
const std::string kFile = "56 34 12 07 34 12 ";

TEST_F(DesfireFiles, CreatesDataFiles) {
  const std::string fields = kFile + "00 02 00 01 01 03 ";
  const uint32_t size = 0x01000200;
  succeed({
      {CALL(Qor_int_DesfireCreateStdDataFile(9, kAid, 7, size, 0xF1, 0x12, 0x23, 0x34, 3, REPORT)),
       done("85", kSlot + fields)},
      {CALL(Qor_int_DesfireCreateStdDataFile_no_auth(kAid, 7, size, 1, 2, 3, 4, 3, REPORT)),
       done("85", kNoKey + kFile + "00 02 00 01 00 03")},
      {CALL(Qor_int_DesfireCreateStdDataFileHnd(handle, 1, 9, key, kAid, 7, size, 1, 0x1234, 3,
                                                REPORT)),
       done("85", kGeneral + fields)},
      {CALL(Qor_SAM_DesfireCreateBackupdDataFileDesAuthM(handle, 9, kAid, 7, size, 1, 2, 3, 4, 3,
                                                         REPORT)),
       done("85 20 01", kSam + fields)},
      {CALL(Qor_int_DesfireCreateBackupDataFile_aes_Hnd(handle, 1, 9, key, kAid, 7, size, 1, 0x1234,
                                                        3, REPORT)),
       done("85 00 01", kGeneral + fields)},
      {CALL(Qor_int_DesfireCreateStdDataFile_aes_iso(9, kAid, 7, size, 1, 2, 3, 4, 3, 0, REPORT)),
       done("85", kSlot + fields)},
      {CALL(Qor_int_DesfireCreateStdDataFile_3k3des_iso_PK(key24, kAid, 7, size, 1, 2, 3, 4, 3,
                                                           0xE104, REPORT)),
       done("85 90", kGiven + fields + kTail + "04 E1")},
  });
}

TEST_F(DesfireFiles, TheSamNamesHaveTheSdmBitTheOtherWayRound) {
  const auto named = [&](auto create) { return create(9, kAid, 7, 8, 1, 2, 3, 4, 3, 6, REPORT); };
  const auto general = [&](auto create, auto... type) {
    return create(handle, 1, 9, key, kAid, 7, 8, 1, 0x1234, 3, 6, REPORT, type...);
  };
  const std::string off = kFile + "08 00 00 00 01 03 06 00", on = kFile + "08 00 00 00 01 43 06 00";
  const uint8_t aes = 0;
  succeed({
      {CALL(named(Qor_int_DesfireCreateStdDataFile_aes_iso)), done("85 80", kSlot + off)},
      {CALL(named(Qor_int_DesfireCreateStdDataFile_aes_iso_sdm)), done("85 80", kSlot + on)},
      {CALL(named(Qor_SAM_DesfireCreateStdDataFileDesAuthIso)), done("85 A0", kSam + on)},
      {CALL(named(Qor_SAM_DesfireCreateStdDataFileAesAuthIsoSdm)), done("85 80", kSam + off)},
      {CALL(general(Qor_int_DesfireCreateStdDataFile_iso_Hnd)), done("85 80", kGeneral + off)},
      {CALL(general(Qor_int_DesfireCreateStdDataFile_iso_sdm_Hnd)), done("85 80", kGeneral + on)},
      {CALL(general(Qor_SAM_DesfireCreateStdDataFile_iso_Hnd, aes)), done("85 80", kGeneral + on)},
      {CALL(general(Qor_SAM_DesfireCreateStdDataFile_iso_sdm_Hnd, aes)),
       done("85 80", kGeneral + off)},
  });
}

TEST_F(DesfireFiles, CreatesValueRecordAndTransactionMacFiles) {
  const std::string value = kFile + "9C FF FF FF E8 03 00 00 32 00 00 00 05 01 03";
  const std::string records = kFile + "10 00 00 00 20 01 00 00 01 03";
  const Data mac_key(16, 0x7C);
  succeed({
      {CALL(Qor_int_DesfireCreateValueFile(2, kAid, 5, -100, 1000, 50, 1, 1, 2, 3, 4, 0, REPORT)),
       "> 55 8F AA 28 00 00 5F < AC 8F CA 28 00 00 ck > 01 02 00*16 56 34 12 05 34 12 9C FF FF FF "
       "E8 03 00 00 32 00 00 00 01 01 00 F1" +
           answers("8F", kDone)},
      {CALL(Qor_int_DesfireCreateValueFileHnd(handle, 1, 9, key, kAid, 7, -100, 1000, 50, 5, 1,
                                              0x1234, 3, REPORT)),
       done("8F", kGeneral + value)},
      {CALL(Qor_int_DesfireCreateLinearRecordFile_aes(9, kAid, 7, 16, 288, 1, 2, 3, 4, 3, REPORT)),
       done("C1 00 C1", kSlot + records)},
      {CALL(Qor_int_DesfireCreateCyclicRecordFile_des(9, kAid, 7, 16, 288, 1, 2, 3, 4, 3, REPORT)),
       done("C1 20 C0", kSlot + records)},
      {CALL(Qor_SAM_DesfireCreateRecordFileHnd(handle, 1, 9, key, kAid, 7, 16, 288, 1, 0x1234, 3,
                                               REPORT, 3, 0xC0)),
       done("C1 30 C0", kGeneral + records)},
      {CALL(Qor_int_DesfireCreateTransMacFile_3k3des_PK(key24, kAid, 7, 1, 2, 4, 3, mac_key.data(),
                                                        REPORT)),
       done("C2 10", kGiven + "56 34 12 07 03 24 1F 7C*16" + kTail)},
      {CALL(Qor_int_DesfireCreateTransMacFileHnd(handle, 1, 9, key, kAid, 7, 0x1234, 3,
                                                 mac_key.data(), REPORT)),
       done("C2", kGeneral + "56 34 12 07 03 34 12 7C*16")},
  });
}

}  // namespace
}  // namespace qor::test
