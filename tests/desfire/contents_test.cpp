/*
 * Checks the calls that read and change what is in a DESFire file: data, values and records. Data
 * and records travel in a separate transfer between the request and the final report, while values
 * sit in the request or in the answer itself. Calls that change values or records can also ask for
 * a transaction MAC, whose four parts follow the report. The fixture keeps those four outputs and
 * resets them after each look, so no row can pass on the proof of the row before it.
 */
#include "fixture.hpp"

namespace qor::test {
namespace {

// Key 2, file 7, with authentication.
const std::string kAccess = "56 34 12 02 07 01 ";
// 16 + 16 + 4 + 8 = 44 bytes, in the order of the four outputs. The counter in the middle is
// lowest byte first, so it reads 0x01020304.
const std::string kProof = "11*16 22*16 04 03 02 01 33*8";

// Holds the bytes "abc" that the writes send, the four outputs of a transaction MAC, and the
// builders for the traffic around them.
class DesfireContents : public DesfireTest {
 protected:
  // A transfer of "abc" in either direction, with what the answer has after its report.
  static std::string wrote(std::string_view request, const std::string& start,
                           const std::string& data = "") {
    // 02 01 is the offset 258 and 03 00 the length 3, both lowest byte first, and 05 is the mode.
    // DD ends the transfer. The answer repeats only the first command byte, so the rest of the
    // request's command is cut off.
    return asks(request, start + kAccess + "02 01 03 00 05 'abc'") + "< DD" +
           answers(request.substr(0, 2), kDone + data);
  }
  static std::string read(std::string_view request, const std::string& block,
                          const std::string& data = "") {
    // 00 03 starts a piece of three bytes, and DD ends the transfer before the report.
    return asks(request, block) + "< 00 03 'abc' DD" + answers(request.substr(0, 2), kDone + data);
  }

  // The four outputs of a transaction MAC, which are then set to something else.
  Data take_proof() {
    // The outputs are joined as they come on the wire, so that one comparison with kProof covers
    // all of them.
    const Data proof = reader_id + previous_id + le_bytes(counter, 4) + mac;
    for (Data* output : {&reader_id, &previous_id, &mac}) std::ranges::fill(*output, 0xEE);
    counter = 0xEEEEEEEE;
    return proof;
  }

  void prove(std::initializer_list<WireCase> cases) {
    // The rows run one at a time because they share the four outputs, and each must be compared
    // and reset before the next call.
    for (const WireCase& row : cases) {
      succeed({row});
      EXPECT_EQ(take_proof(), bytes(kProof)) << row.name;
    }
  }

  const uint8_t abc[3] = {'a', 'b', 'c'};
  Data reader_id = Data(16), previous_id = Data(16), mac = Data(8);
  uint32_t counter = 0;
};

// Works only inside tests of DesfireContents, because it names the members of that fixture.
#define PROOF reader_id.data(), previous_id.data(), &counter, mac.data()
#define NO_PROOF nullptr, nullptr, nullptr, nullptr

TEST_F(DesfireContents, DataFiles) {
  uint8_t got[3][3] = {};
  const std::string range = kAccess + "02 01 03 00 05";
  // Each read has its own row of got, so one call cannot hide the failure of another. The two
  // bytes after the report of the first write are accepted.
  succeed({
      {CALL(Qor_int_DesfireReadStddDataFileM(handle, 9, kAid, 2, 7, 258, 3, 5, got[0], REPORT)),
       read("83", kSlot + range)},
      {CALL(Qor_int_DesfireReadStddDataFile_aesM(handle, 9, kAid, 2, 7, 258, 3, 5, got[1], REPORT)),
       read("83", kSlot + range)},
      {CALL(Qor_int_DesfireReadStdDataFile_3k3desHnd(handle, 1, 9, key24, kAid, 2, 7, 1, 258, 3, 5,
                                                     got[2], REPORT)),
       read("83 10", kGeneral + range + kTail)},
      {CALL(Qor_int_DesfireWriteStdDataFileHnd(handle, 1, 9, key, kAid, 2, 7, 1, 258, 3, 5, abc,
                                               REPORT)),
       wrote("82", kGeneral, "00 00")},
      {CALL(Qor_SAM_DesfireWriteBackupDataFileDesAuth(9, kAid, 2, 7, 258, 3, 5, abc, REPORT)),
       wrote("C9 20", kSam)},
      {CALL(Qor_int_DesfireWriteBackupDataFile_aes_Hnd(handle, 1, 9, key, kAid, 2, 7, 1, 258, 3, 5,
                                                       abc, REPORT)),
       wrote("C9", kGeneral)},
  });
  for (const auto& data : got) EXPECT_EQ(copy(data), bytes("'abc'"));
}

TEST_F(DesfireContents, ReadsAValue) {
  int32_t value = 0;
  const auto ask = [&] { return Qor_int_DesfireReadValueFile(9, kAid, 2, 7, 5, &value, REPORT); };
  const std::string request = kSlot + kAccess + "05";
  // 9C FF FF FF is -100, so the value is signed and lowest byte first.
  succeed(
      {{CALL(Qor_int_DesfireReadValueFileHnd(handle, 1, 9, key, kAid, 2, 7, 1, 5, &value, REPORT)),
        done("9A", kGeneral + kAccess + "05", "9C FF FF FF")}});
  run({{"refused", ask, asks("9A", request) + answers("9A", kDenied)},
       {"half a value", ask, done("9A", request, "01 00"), QOR_COMMUNICATION_ERROR}});
  // A success report with no value behind it is an error, and the report is not delivered.
  run_expecting(kUntouched, {{"no value", ask, done("9A", request), QOR_COMMUNICATION_ERROR}});
  // Still the value of the first call: neither the refusal nor the answers with too few bytes may
  // touch it.
  EXPECT_EQ(value, -100);
}

TEST_F(DesfireContents, ChangesAValue) {
  const std::string fields = kAccess + "05 E8 03 00 00";
  succeed({
      {CALL(Qor_int_DesfireIncreaseValueFile(9, kAid, 2, 7, 5, 1000, REPORT)),
       done("9B", kSlot + fields)},
      {CALL(Qor_int_DesfireDecreaseValueFile_3k3des_PK(key24, kAid, 2, 7, 5, 1000, REPORT)),
       done("9C 10", kGiven + fields + kTail)},
      {CALL(Qor_int_DesfireDecreaseValueFileHnd(handle, 1, 9, key, kAid, 2, 7, 1, 5, 1000, REPORT,
                                                0, NO_PROOF)),
       done("9C", kGeneral + fields)},
  });
  // The TransMac forms set the third command byte to 01 when their option is 0 and to 03 when it
  // is not, as with 2 here. The general form takes that byte as it is, so 3 goes out as 03.
  prove({
      {CALL(
           Qor_int_DesfireIncreaseValueFile_TransMac_aes(9, kAid, 2, 7, 5, 1000, REPORT, 0, PROOF)),
       done("9B 00 01", kSlot + fields, kProof)},
      {CALL(Qor_SAM_DesfireDecreaseValueFile_TransMac_DesAuth(9, kAid, 2, 7, 5, 1000, REPORT, 2,
                                                              PROOF)),
       done("9C 20 03", kSam + fields, kProof)},
      {CALL(Qor_SAM_DesfireIncreaseValueFileHnd(handle, 1, 9, key, kAid, 2, 7, 1, 5, 1000, REPORT,
                                                2, 3, PROOF)),
       done("9B 20 03", kGeneral + fields, kProof)},
  });
  // Without room for the proof, no money moves.
  run({{CALL(Qor_int_DesfireDecreaseValueFileHnd(handle, 1, 9, key, kAid, 2, 7, 1, 5, 1000, REPORT,
                                                 1, NO_PROOF)),
        "", QOR_PARAMETERS_ERROR}});
}

TEST_F(DesfireContents, ReadsRecords) {
  Data got(3);
  // Record 258, one record, mode 5, and then the record size 3. The size goes out after the mode,
  // although the calls take it before.
  const std::string range = kAccess + "02 01 01 00 05 03 00";
  // The same extra byte after the report is accepted by the first call but gives
  // QOR_PARAMETERS_ERROR in the second, which still delivers the data and the report.
  succeed({
      {CALL(Qor_int_DesfireReadRecords_aes(9, kAid, 2, 7, 258, 1, 3, 5, got.data(), REPORT)),
       read("99", kSlot + range, "00")},
      {CALL(Qor_SAM_DesfireReadRecordsAesAuth(9, kAid, 2, 7, 258, 1, 3, 5, got.data(), REPORT)),
       read("99", kSam + range, "00"), QOR_PARAMETERS_ERROR},
      {CALL(Qor_SAM_DesfireReadRecordsHnd(handle, 1, 9, key, kAid, 2, 7, 1, 258, 1, 3, 5,
                                          got.data(), REPORT, 3)),
       read("99 30", kGeneral + range)},
  });
  EXPECT_EQ(got, bytes("'abc'"));
  // Two records of one byte are asked for, and exactly two bytes are left behind got.data() + 1.
  // The reader sends three, so storing the last would run past the vector.
  run({{CALL(Qor_int_DesfireReadRecords_aes(9, kAid, 2, 7, 0, 2, 1, 5, got.data() + 1, REPORT)),
        read("99", kSlot + kAccess + "00 00 02 00 05 01 00"), QOR_BUFFER_OVERFLOW}});
}

TEST_F(DesfireContents, WritesAndClearsRecords) {
  // A clear sends the file, the flag and then the key number, unlike kAccess, where the key number
  // comes first. The form without a key number uses 0.
  succeed({
      {CALL(Qor_int_DesfireWriteRecord_aes(9, kAid, 2, 7, 258, 3, 5, abc, REPORT)),
       wrote("98", kSlot)},
      {CALL(Qor_int_DesfireClearRecordFile(9, kAid, 7, REPORT)),
       done("6D", kSlot + "56 34 12 07 01 00")},
      {CALL(Qor_int_DesfireClearRecordFile_3k3des_PK_2(key24, kAid, 2, 7, REPORT)),
       done("6D 10", kGiven + "56 34 12 07 01 02" + kTail)},
  });
  prove({
      {CALL(Qor_int_DesfireWriteRecord_TransMac_des(9, kAid, 2, 7, 258, 3, 5, abc, REPORT, 1,
                                                    PROOF)),
       wrote("98 20 03", kSlot, kProof)},
      {CALL(Qor_SAM_DesfireWriteRecordHnd(handle, 1, 9, key, kAid, 2, 7, 1, 258, 3, 5, abc, REPORT,
                                          2, 1, 7, PROOF)),
       wrote("98 20 01", kGeneral, kProof)},
      {CALL(Qor_int_DesfireClearRecordFile_TransMac_aes(9, kAid, 2, 7, REPORT, 0, PROOF)),
       done("6D 00 01", kSlot + "56 34 12 07 01 02", kProof)},
      {CALL(Qor_int_DesfireClearRecordFile_TransMac_no_auth(kAid, 7, REPORT, 1, PROOF)),
       done("6D 00 03", kNoKey + "56 34 12 07 00 00", kProof)},
      {CALL(Qor_SAM_DesfireClearRecordHnd(handle, 1, 9, key, kAid, 2, 7, 5, REPORT, 2, 3, PROOF)),
       done("6D 20 03", kGeneral + "56 34 12 07 05 02", kProof)},
  });
}

TEST_F(DesfireContents, ACommitWantsTheAnswerThatItAskedFor) {
  const std::string fields = kSlot + "56 34 12 07 01 00";
  // Proof that was not asked for makes the answer too long, and the report is withheld.
  run_expecting(kUntouched, {{CALL(Qor_int_DesfireClearRecordFile(9, kAid, 7, REPORT)),
                              done("6D", fields, kProof), QOR_PARAMETERS_ERROR}});

  const auto clear = [&] {
    return Qor_int_DesfireClearRecordFile_TransMac_aes(9, kAid, 0, 7, REPORT, 0, PROOF);
  };
  // Each row gives the answer, the status, the card's verdict and what the 44 bytes of proof hold
  // afterwards. An answer of the wrong size clears the proof, and its report is still delivered if
  // there is one. A refusal by the reader touches neither, so the EEs remain.
  const std::tuple<std::string, QOR_STATUS, uint16_t, std::string> cases[] = {
      {answers("6D", kDenied), QOR_PARAMETERS_ERROR, DESFIRE_CARD_PERMISSION_DENIED, "00*44"},
      {answers("6D", kDone), QOR_PARAMETERS_ERROR, CARD_OPERATION_OK, "00*44"},
      {answers("6D", kDone + kProof + " 00"), QOR_PARAMETERS_ERROR, CARD_OPERATION_OK, "00*44"},
      {answers("6D"), QOR_PARAMETERS_ERROR, kUntouched, "00*44"},
      {refuses("0F"), QOR_PARAMETERS_ERROR, kUntouched, "EE*44"},
  };
  // Sets the markers before the first row; later rows get them from the call that compares.
  take_proof();
  for (const auto& [answer, status, verdict, proof] : cases) {
    run_expecting(verdict, {{answer, clear, asks("6D 00 01", fields) + answer, status}});
    EXPECT_EQ(take_proof(), bytes(proof)) << answer;
  }
}

}  // namespace
}  // namespace qor::test
