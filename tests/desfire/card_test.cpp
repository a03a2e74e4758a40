/*
 * Drives the card-level DESFire calls against a scripted reader and checks both the bytes that go
 * out and the results that come back. Each row pairs a call with its traffic: the request it has
 * to send, then the answer that is fed to it. Calls that differ only in where the key comes from
 * share one request layout, so the rows mostly vary the key words and the second command byte.
 * Many outputs start with a marker such as EE or 7, which tells an output that was left alone from
 * one that was cleared or written.
 */
#include "fixture.hpp"

namespace qor::test {
namespace {

using DesfireCard = DesfireTest;

const std::string kUid = "04 11 22 33 44 55 66 ";

TEST_F(DesfireCard, TheLengthOfTheUidAnswerSaysWhatItHolds) {
  // The size of the answer decides its meaning. Eleven bytes are a UID and the four-byte report,
  // four are the report alone, two give NO_CARD_DETECTED, and five or none leave all results zero.
  const std::tuple<std::string, std::string, int, int, int> cases[] = {
      {kUid + kDone, kUid, 7, CARD_OPERATION_OK, 0x0102},
      {kDenied, "00*7", 0, DESFIRE_CARD_PERMISSION_DENIED, 0x0102},
      {"B8 0B", "00*7", 0, NO_CARD_DETECTED, 0},
      {kDone + "00", "00*7", 0, 0, 0},
      {"", "00*7", 0, 0, 0},
  };
  for (const auto& [answer, wanted_uid, wanted_size, wanted_card, wanted_time] : cases) {
    SCOPED_TRACE(answer);
    // The EE markers show that a read without a UID clears the buffer and the size instead of
    // leaving them as they were.
    Data uid(7, 0xEE);
    uint8_t size = 0xEE;
    run({{CALL(Qor_int_GetDesfireUid(9, kAid, 2, uid.data(), &size, REPORT)),
          asks("80", kSlot + "56 34 12 02") + answers("80", answer)}});
    EXPECT_EQ(uid, bytes(wanted_uid));
    EXPECT_EQ(std::tuple(size, card, time), std::tuple(wanted_size, wanted_card, wanted_time));
  }
  uint8_t uid[7], size = 0;
  // The last argument is key type 2. It goes into the upper half of the second command byte, which
  // becomes 20.
  succeed({{CALL(Qor_SAM_GetDesfireUidHnd(handle, 1, 9, key, kAid, 2, uid, &size, REPORT, 2)),
            asks("80 20", kGeneral + "56 34 12 02") + answers("80", kUid + kDone)}});
}

TEST_F(DesfireCard, FreeMemoryIsDeliveredOnlyWhenItCame) {
  uint32_t free_bytes = 0;
  const auto ask = [&] { return Qor_int_DesfireFreeMem(&free_bytes, REPORT); };
  // This command has no payload, not even key words, so the length in its frame is zero. The
  // amount comes lowest byte first: 58 1B 00 01 is 0x01001B58.
  succeed({{"", ask, "> 55 8D AA 00 00 00 ck" + answers("8D", kDone + "58 1B 00 01")}});
  run_expecting(DESFIRE_CARD_PERMISSION_DENIED, {{"", ask, asks("8D") + answers("8D", kDenied)}});
  // A success report without the four bytes behind it is a communication error, and then the
  // report is withheld too.
  run_expecting(kUntouched, {{"", ask, done("8D", ""), QOR_COMMUNICATION_ERROR}});
  // The value from the first call has to survive the refusal and the short answer, so the order of
  // the three calls matters.
  EXPECT_EQ(free_bytes, 0x01001B58U);
}

TEST_F(DesfireCard, ListsApplications) {
  std::vector<uint32_t> aids(QOR_DESFIRE_MAX_APPLICATIONS, 7);
  uint8_t count = 0xEE;
  const auto list = [&] {
    return Qor_int_DesfireGetApplicationIds(9, aids.data(), &count, REPORT);
  };
  const std::string request = kSlot + "01";

  // The short answer announces two applications but brings four of their six bytes. The list must
  // be known to be whole before anything is stored, so count and aids[0] keep their markers.
  run({{"refused", list, asks("C0", request) + answers("C0", kDenied)},
       {"cut short", list, done("C0", request, "02 56 34 12 01"), QOR_COMMUNICATION_ERROR}});
  EXPECT_EQ(std::pair(count, aids[0]), std::pair(uint8_t{0xEE}, 7U));

  // The last byte of the request says whether to authenticate: 00 here, 01 for the calls with a
  // key. An empty list is a success that sets the count to 0.
  succeed({{CALL(Qor_int_DesfireGetApplicationIds_no_auth(aids.data(), &count, REPORT)),
            done("C0", kNoKey + "00", "00")}});
  EXPECT_EQ(count, 0);

  // The general form passes its flag 5 on as it is. Two ids arrive, so aids[2] still holds its 7.
  succeed({{CALL(Qor_int_DesfireGetApplicationIdsHnd(handle, 1, 9, key, aids.data(), &count, 5,
                                                     REPORT)),
            done("C0", kGeneral + "05", "02 56 34 12 FF FF FF")}});
  EXPECT_EQ(std::tuple(count, aids[0], aids[1], aids[2]), std::tuple(2, 0x123456U, 0xFFFFFFU, 7U));

  // 0x53 announces 83 ids of three bytes, 249 bytes in all, and they reach the last element of the
  // array.
  succeed({{"the longest answer", list, done("C0", request, "53 01*249")}});
  EXPECT_EQ(aids.back(), 0x010101U);
}

TEST_F(DesfireCard, FormatsAndConfigures) {
  const Data data(235, 0xDA);
  const auto set_option = [&](uint32_t aid, uint8_t length) {
    return Qor_int_DesfireSetConfigurationExHnd(handle, 1, 9, key, aid, 4, data.data(), length,
                                                REPORT);
  };
  // Option 5 with ten bytes of data, of which the sixth is the timer value 7. A nonzero
  // application id is appended after the data and turns the third command byte from 01 into 02.
  const std::string timer = "05 0A 00 00 00 00 00 07 00 00 00 00 ";
  succeed({
      {CALL(Qor_int_DesfireFormatCard_3k3des_PK(key24, REPORT)), done("8C 10", kGiven + kTail)},
      {CALL(Qor_int_DesfireFormatCardHnd(handle, 1, 9, key, REPORT)), done("8C", kGeneral)},
      {CALL(Qor_int_DesfireSetConfiguration(9, 3, 4, REPORT)), done("8B", kSlot + "03 04")},
      {CALL(Qor_SAM_DesfireSetConfigurationHnd(handle, 1, 9, key, 3, 4, REPORT, 3)),
       done("8B 30", kGeneral + "03 04")},
      {CALL(Qor_int_DesfireSetTransactionTimer_aes(9, kAid, 7, REPORT)),
       done("8B 00 02", kSlot + timer + "56 34 12")},
      {CALL(Qor_SAM_DesfireSetTransactionTimerAesAuth(9, 0, 7, REPORT)),
       done("8B 00 01", kSam + timer)},
      {CALL(set_option(0, 234)), done("8B 00 01", kGeneral + "04 EA DA*234")},
      {CALL(set_option(kAid, 231)), done("8B 00 02", kGeneral + "04 E7 DA*231 56 34 12")},
  });
  // The id counts towards the room for data: 234 bytes fit without it, but only 231 with it, since
  // 231 + 3 = 234. One byte more is rejected before anything is sent.
  run({{CALL(set_option(0, 235)), "", QOR_PARAMETERS_ERROR},
       {CALL(set_option(kAid, 232)), "", QOR_PARAMETERS_ERROR}});
}

TEST_F(DesfireCard, ReadsTheUidAndThenItsSignature) {
  Data uid(16, 0xEE), signature(56);
  uint8_t type = 0;
  // Two exchanges make up this call: the first fetches the UID, the second the signature. The type
  // is taken from the second byte of the signature's answer, here 3A.
  run({{CALL(Qor_int_DesfireUidReadECCSignature(signature.data(), uid.data(), &type)),
        asks("2C") + answers("2C 20 07", kUid + "00*3") + asks("BF 03", kNoKey + "00*5") +
            answers("BF 3A", "5A*56")}});
  // The buffer began as sixteen EEs, so the nine zeros show that the bytes behind the seven of the
  // UID are cleared.
  EXPECT_EQ(uid + signature + Data{type}, bytes(kUid + "00*9 5A*56 3A"));

  uid = Data(7);
  const auto with_key = [&] {
    return Qor_int_DesfireRidReadECCSignature_3k3des_PK_M(handle, key24, kAid, 2, uid.data(),
                                                          signature.data(), &type);
  };
  const std::string ask_uid = asks("80 10", kGiven + "56 34 12 02" + kTail);
  Rig::drop_default_reader();
  // Without a UID the signature is never asked for, so the first three rows end after one
  // exchange. Whatever the cause, the caller sees QOR_READING_ERROR, even for refusal 08, which is
  // QOR_NO_CARD in other calls.
  run({
      {"refused", with_key, ask_uid + answers("80", kDenied), QOR_READING_ERROR},
      {"no UID", with_key, ask_uid + answers("80", kDone), QOR_READING_ERROR},
      {"no card", with_key, ask_uid + refuses("08"), QOR_READING_ERROR},
      {"", with_key,
       ask_uid + answers("80", kUid + kDone) + asks("BF 13", kGiven + "56 34 12 02 01" + kTail) +
           answers("BF 3B", "6B*56")},
  });
  EXPECT_EQ(uid + signature + Data{type}, bytes(kUid + "6B*56 3B"));
}

TEST_F(DesfireCard, CreatesApplications) {
  const std::string fields = "56 34 12 01 0F 03 ";
  // The name and its filler make 228 bytes, one more than a request can take.
  const Data names = bytes("'name' DF*224");
  const uint8_t* const name = names.data();
  const std::string iso = " 10 E1 04 'name'";
  // The second command byte is a sum: the type of the authenticating key in the upper half, the
  // type of the new application in the lower, 40 for an ISO id and 80 for a name. D0 is 10 + 40 +
  // 80. An id of 0 or a name of length 0 drops both its bit and its bytes. The third byte is 01
  // for the ascd forms, whatever nonzero number they are given, such as 7.
  succeed({
      {CALL(Qor_int_DesfireCreateAesApplication(9, kAid, 15, 3, REPORT)),
       done("84 00", kSlot + fields)},
      {CALL(Qor_SAM_DesfireCreateDesApplication2k3desAuth(9, kAid, 15, 3, REPORT)),
       done("84 32", kSam + fields)},
      {CALL(Qor_int_DesfireCreate3k3desApplication_no_auth(kAid, 15, 3, REPORT)),
       done("84 01", kNoKey + "56 34 12 00 0F 03")},
      {CALL(Qor_int_DesfireCreateAesApplication_3k3des_iso_PK(key24, kAid, 15, 3, 0xE110, name, 4,
                                                              REPORT)),
       done("84 D0", kGiven + fields + kTail + iso)},
      {CALL(Qor_int_DesfireCreateDesApplication_aes_iso(9, kAid, 15, 3, 0, nullptr, 0, REPORT)),
       done("84 02", kSlot + fields)},
      {CALL(Qor_SAM_DesfireCreateAesApplicationDesAuthIso(9, kAid, 15, 3, 0xE110, name, 0, REPORT)),
       done("84 60", kSam + fields + "10 E1")},
      {CALL(Qor_int_DesfireCreateAesApplication_aes_iso(9, kAid, 15, 3, 0, name, 4, REPORT)),
       done("84 80", kSlot + fields + "04 'name'")},
      {CALL(Qor_int_DesfireCreateAesApplication_aes_iso(9, kAid, 15, 3, 1, name, 227, REPORT)),
       done("84 C0", kSlot + fields + "01 00 E3 'name' DF*223")},
      {CALL(Qor_int_DesfireCreateAesApplication_aes_iso_ascd(9, kAid, 15, 3, 0xE110, name, 4,
                                                             REPORT)),
       done("84 C0 01", kSlot + fields + iso)},
      {CALL(Qor_SAM_DesfireCreateApplicationHnd(handle, 1, 9, key, kAid, 1, 15, 3, REPORT, 3, 2)),
       done("84 32", kGeneral + fields)},
      {CALL(Qor_int_DesfireCreateAesApplication_iso_Hnd(handle, 1, 9, key, kAid, 1, 15, 3, 0xE110,
                                                        name, 4, REPORT, 2)),
       done("84 C2", kGeneral + fields + iso)},
      {CALL(Qor_SAM_DesfireCreateApplication_iso_ascd_Hnd(handle, 1, 9, key, kAid, 1, 15, 3, 0xE110,
                                                          name, 4, REPORT, 3, 2, 7)),
       done("84 F2 01", kGeneral + fields + iso)},
  });
  // With 227 bytes of name the payload is 18 of key words, 6 of fields, 2 of id, 1 of length and
  // the name, 254 together. The 228th byte is refused without traffic.
  run({{CALL(Qor_int_DesfireCreateAesApplication_aes_iso(9, kAid, 15, 3, 1, name, 228, REPORT)), "",
        QOR_PARAMETERS_ERROR}});
}

TEST_F(DesfireCard, DeletesApplications) {
  // The lower half of the second command byte is 1 for the app_master form, and for the general
  // form when its last argument is nonzero, as 2 is here.
  succeed({
      {CALL(Qor_int_DesfireDeleteApplication_des(9, kAid, REPORT)),
       done("89 20", kSlot + "56 34 12")},
      {CALL(Qor_int_DesfireDeleteApplication_app_master_3k3des_PK(key24, kAid, REPORT)),
       done("89 11", kGiven + "56 34 12" + kTail)},
      {CALL(Qor_SAM_DesfireDeleteApplicationHnd(handle, 1, 9, key, kAid, REPORT, 3, 2)),
       done("89 31", kGeneral + "56 34 12")},
  });
}

}  // namespace
}  // namespace qor::test
