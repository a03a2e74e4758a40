// The rules that all operations share, each shown on one of them.
#include "fixture.hpp"

namespace qor::test {
namespace {

using DesfireExchange = DesfireTest;

// One operation in all its forms shows how the name is turned into key words and a key type. The
// upper half of the second command byte is 0 for AES, which is also the default, 1 for 3K3DES, 2
// for DES and 3 for 2K3DES.
TEST_F(DesfireExchange, TheNameChoosesTheSourceAndTypeOfTheKey) {
  const std::string file = " 56 34 12 07 01 ";
  // A DES key has eight bytes, and zeros fill the rest of the sixteen that the key words have room
  // for.
  const std::string des = "00 00" + kKey8 + "00*8";
  // The key words hold sixteen bytes of key, so 3K3DES needs eight more behind the fields. They
  // are zeros when the key is in a slot, and the SAM form leaves them out. Without authentication
  // the flag after the file number is 00 instead of 01.
  succeed({
      {CALL(Qor_int_DesfireDeleteFile(9, kAid, 7, REPORT)), done("8A 00", kSlot + file)},
      {CALL(Qor_int_DesfireDeleteFile_aes(9, kAid, 7, REPORT)), done("8A 00", kSlot + file)},
      {CALL(Qor_int_DesfireDeleteFile_des(9, kAid, 7, REPORT)), done("8A 20", kSlot + file)},
      {CALL(Qor_int_DesfireDeleteFile_2k3des(9, kAid, 7, REPORT)), done("8A 30", kSlot + file)},
      {CALL(Qor_int_DesfireDeleteFile_3k3des(9, kAid, 7, REPORT)),
       done("8A 10", kSlot + file + "00*8")},
      {CALL(Qor_int_DesfireDeleteFile_PK(key, kAid, 7, REPORT)), done("8A 00", kGiven + file)},
      {CALL(Qor_int_DesfireDeleteFile_aes_PK(key, kAid, 7, REPORT)), done("8A 00", kGiven + file)},
      {CALL(Qor_int_DesfireDeleteFile_des_PK(key8, kAid, 7, REPORT)), done("8A 20", des + file)},
      {CALL(Qor_int_DesfireDeleteFile_2k3des_PK(key, kAid, 7, REPORT)),
       done("8A 30", kGiven + file)},
      {CALL(Qor_int_DesfireDeleteFile_3k3des_PK(key24, kAid, 7, REPORT)),
       done("8A 10", kGiven + file + kTail)},
      {CALL(Qor_SAM_DesfireDeleteFileAesAuth(9, kAid, 7, REPORT)), done("8A 00", kSam + file)},
      {CALL(Qor_SAM_DesfireDeleteFileDesAuth(9, kAid, 7, REPORT)), done("8A 20", kSam + file)},
      {CALL(Qor_SAM_DesfireDeleteFile2k3desAuth(9, kAid, 7, REPORT)), done("8A 30", kSam + file)},
      {CALL(Qor_SAM_DesfireDeleteFile3k3desAuth(9, kAid, 7, REPORT)), done("8A 10", kSam + file)},
      {CALL(Qor_int_DesfireDeleteFile_no_auth(kAid, 7, REPORT)),
       done("8A 00", kNoKey + "56 34 12 07 00")},
  });
}

TEST_F(DesfireExchange, FormsWithAHandleUseIt) {
  // With no default reader, a form that ignored its handle would have nothing to talk to.
  Rig::drop_default_reader();
  const std::string file = " 56 34 12 07 05 ";
  // The general forms send the caller's flag 5, while the _M forms choose 01 or 00 themselves. The
  // general SAM form takes the key type as its last argument, and type 1 adds no extra key bytes.
  succeed({
      {CALL(Qor_int_DesfireDeleteFileHnd(handle, 1, 9, key, kAid, 7, 5, REPORT)),
       done("8A 00", kGeneral + file)},
      {CALL(Qor_int_DesfireDeleteFile_desHnd(handle, 1, 9, key8, kAid, 7, 5, REPORT)),
       done("8A 20", "01 09" + kKey8 + "00*8" + file)},
      {CALL(Qor_int_DesfireDeleteFile_2k3desHnd(handle, 1, 9, key, kAid, 7, 5, REPORT)),
       done("8A 30", kGeneral + file)},
      {CALL(Qor_int_DesfireDeleteFile_3k3desHnd(handle, 1, 9, key24, kAid, 7, 5, REPORT)),
       done("8A 10", kGeneral + file + kTail)},
      {CALL(Qor_SAM_DesfireDeleteFileHnd(handle, 1, 9, key, kAid, 7, 5, REPORT, 1)),
       done("8A 10", kGeneral + file)},
      {CALL(Qor_int_DesfireDeleteFile_PK_M(handle, key, kAid, 7, REPORT)),
       done("8A", kGiven + "56 34 12 07 01")},
      {CALL(Qor_int_DesfireDeleteFile_no_auth_M(handle, kAid, 7, REPORT)),
       done("8A", "01 00 00*16 56 34 12 07 00")},
  });
}

TEST_F(DesfireExchange, OnlyAWholeReportReachesTheCaller) {
  const auto format = [&] { return Qor_int_DesfireFormatCard(9, REPORT); };
  const std::string request = asks("8C", kSlot);
  // When the card refuses, the exchange itself has worked. The call returns success, and only the
  // card's status in the report tells of the refusal.
  run_expecting(DESFIRE_CARD_PERMISSION_DENIED,
                {{"a refusal of the card", format, request + answers("8C", kDenied)}});
  // None of these brings a whole and valid report, so the caller's report variables must stay as
  // they were. The length 13 in the first row is 19: eighteen bytes of key words and the checksum.
  // In the corrupt row a 00 stands where the checksum belongs. The null key is caught before
  // anything is sent.
  run_expecting(kUntouched,
                {
                    {"no card", format, "> 55 8C AA 13 00 00 ck" + refuses("08"), QOR_NO_CARD},
                    {"an error intro", format, request + refuses("0E"), QOR_AUTH_ERROR},
                    {"no block", format, request + answers("8C"), QOR_PARAMETERS_ERROR},
                    {"short", format, request + answers("8C", "B9 0B 02"), QOR_COMMUNICATION_ERROR},
                    {"corrupt", format, request + "< DE 8C ED 05 00 00 ck " + kDone + "00",
                     QOR_COMMUNICATION_ERROR},
                    {"silence", format, request, QOR_COMMUNICATION_BREAK},
                    {CALL(Qor_int_DesfireFormatCard_PK(nullptr, REPORT)), "", QOR_PARAMETERS_ERROR},
                });
}

TEST_F(DesfireExchange, TheReaderMaySayThatItStillWorksBeforeItAnswers) {
  const std::string working = "< A1 8C 85 00 00 00 ck ";
  const std::string request = asks("8C", kSlot);
  const auto format = [&] { return Qor_int_DesfireFormatCard(9, REPORT); };
  // A1 with the command and 85 is a notice without data. It may come more than once, and the call
  // has to go on waiting for the real answer.
  succeed({{"once", format, request + working + answers("8C", kDone)},
           {"twice", format, request + working + working + answers("8C", kDone)}});
  run_expecting(DESFIRE_CARD_PERMISSION_DENIED,
                {{"then refuses", format, request + working + answers("8C", kDenied)}});
  run_expecting(kUntouched,
                {{"then fails", format, request + working + refuses("08"), QOR_NO_CARD}});

  // The same holds after the pieces of a write.
  const Data data = counting(161);
  // 161 bytes are A1 00 in the request. The first 160 go with it, AD calls for the rest, and the
  // notice comes between the closing DD and the report.
  succeed({{CALL(Qor_int_DesfireWriteStdDataFile(9, kAid, 2, 7, 0, 161, 3, data.data(), REPORT)),
            asks("82", kSlot + "56 34 12 02 07 01 00 00 A1 00 03 " + hex(slice(data, 0, 160))) +
                "< AD > 01 " + hex(slice(data, 160, 1)) + " < DD < A1 82 85 00 00 00 ck" +
                answers("82", kDone)}});
}

// Adds a long write, a five-byte read and the frames that belong to them, so that tests can vary
// just the course of the transfer.
class DesfireTransfer : public DesfireTest {
 protected:
  std::function<QOR_STATUS()> write(uint16_t length) {
    return [this, length] {
      return Qor_int_DesfireWriteStdDataFile(9, kAid, 2, 7, 0, length, 3, data.data(), REPORT);
    };
  }

  // The length is that of the whole write, lowest byte first, while count is only the size of the
  // first piece.
  std::string first_frame(const std::string& length, size_t count) const {
    return asks("82", kSlot + "56 34 12 02 07 01 00 00 " + length + " 03" + part(0, count));
  }

  std::string part(size_t start, size_t count) const {
    std::string spaced{" "};
    spaced += hex(slice(data, start, count));
    return spaced += ' ';
  }

  // Lets the link fail once, at the host's nth transfer out.
  std::function<QOR_STATUS()> with_failing_write(int nth, std::function<QOR_STATUS()> call) {
    // The counter is set when the call runs, not when the row is built, so earlier traffic does
    // not use it up.
    return [this, nth, then = std::move(call)] {
      rig.bridge.writes_before_failure = nth;
      return then();
    };
  }

  const Data data = counting(400);
  const std::string closed = "< DD" + answers("82", kDone);

  // One byte longer than the read asks for. The last EE shows whether a read went past its length.
  Data buffer = Data(6, 0xEE);
  const std::function<QOR_STATUS()> read = [this] {
    return Qor_int_DesfireReadStdDataFile(9, kAid, 2, 7, 0, 5, 3, buffer.data(), REPORT);
  };
  const std::string read_request = asks("83", kSlot + "56 34 12 02 07 01 00 00 05 00 03");
};

TEST_F(DesfireTransfer, AWriteGoesInPiecesOf160Bytes) {
  // The first piece travels inside the request, and each AD from the reader calls for one more,
  // sent behind its own length. 400 bytes go as 160, 160 and 80, the last as 50 in hex. Exactly
  // 160 need no second piece, and an empty write still waits for DD. The extra 3K3DES key bytes
  // follow the first piece, not the fields.
  succeed({
      {"0", write(0), first_frame("00 00", 0) + closed},
      {"160", write(160), first_frame("A0 00", 160) + closed},
      {"161", write(161), first_frame("A1 00", 160) + "< AD > 01" + part(160, 1) + closed},
      {"320", write(320), first_frame("40 01", 160) + "< AD > A0" + part(160, 160) + closed},
      {"400", write(400),
       first_frame("90 01", 160) + "< AD > A0" + part(160, 160) + "< AD > 50" + part(320, 80) +
           closed},
      {CALL(Qor_int_DesfireWriteStdDataFile_3k3des_PK(key24, kAid, 2, 7, 0, 161, 3, data.data(),
                                                      REPORT)),
       asks("82 10", kGiven + "56 34 12 02 07 01 00 00 A1 00 03" + part(0, 160) + kTail) +
           "< AD > 01" + part(160, 1) + closed},
  });
}

TEST_F(DesfireTransfer, TheReaderMayStopAWrite) {
  // DD instead of AD ends the write after the first of three pieces. The card's refusal explains
  // this, so the call itself succeeds.
  run_expecting(DESFIRE_CARD_PERMISSION_DENIED,
                {{"", write(400), first_frame("90 01", 160) + "< DD" + answers("82", kDenied)}});
}

TEST_F(DesfireTransfer, APieceThatWasNotSentIsNeverASuccess) {
  // The first transfer out is the request and the second is the single byte that is left over.
  const auto broken = with_failing_write(2, write(161));
  const std::string start = first_frame("A1 00", 160) + "< AD DD";
  // The reader reports success although the last byte never left the host, so the link error has
  // to win. A refusal by the reader is more precise and replaces it.
  run_expecting(kUntouched,
                {
                    {"", broken, start + answers("82", kDone), QOR_FT_STATUS_ERROR_5},
                    {"the answer knows why", broken, start + refuses("08"), QOR_NO_CARD},
                });
}

TEST_F(DesfireTransfer, AReadJoinsItsPieces) {
  // The pieces are "abc", an empty one and "de", and 01 ends the transfer. An empty piece adds
  // nothing and does not end the read.
  succeed({{"", read, read_request + "< 00 03 'abc' 00 00 00 02 'de' 01" + answers("83", kDone)}});
  EXPECT_EQ(buffer, bytes("'abcde' EE"));
}

TEST_F(DesfireTransfer, APieceThatWasLostIsNeverASuccess) {
  // The first ending is a complete success report, which must not cover up the gap. The second is
  // a refusal, whose own error is returned. Both are whole frames because they are sent by hand
  // during the wait.
  const std::pair<std::string, QOR_STATUS> endings[] = {
      {"DE 83 ED 05 00 00 ck " + kDone + "ck", QOR_COMMUNICATION_BREAK},
      {"EC 08 CE 00 00 00 ck", QOR_NO_CARD},
  };
  for (const auto& [ending, status] : endings) {
    // The first wait runs out, and the answer comes during the second.
    rig.bridge.on_idle = [this, late = bytes(ending), waits = 0]() mutable {
      if (++waits == 1) pause(1min);
      if (waits == 2) script.send(late);
    };
    // The second piece announces two bytes and brings one. Only whole pieces reach the buffer, so
    // "d" is dropped.
    run_expecting(kUntouched, {{ending, read, read_request + "< 00 03 'abc' 00 02 'd'", status}});
    EXPECT_EQ(buffer, bytes("'abc' EE*3"));
  }
}

TEST_F(DesfireTransfer, OnlyARefusalExplainsATransferThatEndsEarly) {
  const std::string short_read = read_request + "< 00 03 'abc' 01";
  const std::string short_write = first_frame("90 01", 160) + closed;
  // Three of five bytes were read, and 160 of 400 written. The success report that follows does
  // not make up for the missing bytes, so it is withheld.
  run_expecting(kUntouched, {{"read", read, short_read + answers("83", kDone), QOR_READING_ERROR},
                             {"write", write(400), short_write, QOR_WRITING_ERROR}});
  // The same short read counts as a working exchange once the card says that it refused.
  run_expecting(DESFIRE_CARD_PERMISSION_DENIED, {{"", read, short_read + answers("83", kDenied)}});
}

TEST_F(DesfireTransfer, AReadStaysWithinTheLengthAskedFor) {
  run_expecting(
      kUntouched,
      {
          {"too much", read, read_request + "< 00 03 'abc' 00 04 'defg' 01" + answers("83", kDone),
           QOR_BUFFER_OVERFLOW},
          {"endless", read, read_request + "< 00*20000", QOR_COMMUNICATION_ERROR},
      });
  // "abc" and "defg" would be seven bytes: "de" still fits into the five, and the rest is dropped.
  // The endless row sends 10000 empty pieces, which never fill the buffer, so the read has to give
  // up by itself.
  EXPECT_EQ(buffer, bytes("'abcde' EE"));
}

TEST_F(DesfireTransfer, AReadWantsTheReportAndNothingElse) {
  const std::string start = read_request + "< 00 05 'abcde' 01";
  // Surplus bytes after the report spoil the status, but the data was complete and the report is
  // still delivered. Half a report is not delivered at all.
  succeed({{"long", read, start + answers("83", kDone + "00 00"), QOR_PARAMETERS_ERROR}});
  run_expecting(kUntouched,
                {{"short", read, start + answers("83", "B9 0B"), QOR_PARAMETERS_ERROR}});
}

}  // namespace
}  // namespace qor::test
