/*
 * Checks signing through a Java Card app against scripted APDU exchanges, where run() pairs a call
 * with the commands it must send and the replies it gets. A signing call keeps the signature
 * inside the library and reports its size in length. signature() then fetches that many bytes, so
 * it has to follow a successful call. Signing takes either one command or a begin, update and end
 * sequence.
 */
#include "apps/javacard/fixture.hpp"

namespace qor::test {
namespace {

class Signing : public PkiTest {
 protected:
  QOR_STATUS sign(uint8_t cipher, uint8_t digest, uint8_t padding, uint8_t key, uint16_t size) {
    return JCAppGenerateSignature(cipher, digest, padding, key, data, size, &length, nullptr, 0);
  }

  Data signature() const {
    Data buffer(length);
    EXPECT_EQ(JCAppGetSignature(buffer.data(), length), QOR_OK);
    return buffer;
  }

  uint16_t length = 0;
};

TEST_F(Signing, AtOnce) {
  // The third command byte adds up 80 for a final command, the cipher in the high digit and the
  // key in the low one: cipher 0 with key 2 gives 82, cipher 1 with key 1 gives 91.
  run({{CALL(sign(0, 0, 0, 2, 3)), {{"80 71 82 10 03 000102 00", "5A*256 9000"}}}});
  EXPECT_EQ(signature(), bytes("5A*256"));
  Data small(255);
  EXPECT_EQ(JCAppGetSignature(small.data(), 255), QOR_BUFFER_OVERFLOW);

  run({{CALL(sign(1, 0, 0, 1, 255)),
        {{"80 71 91 00 FF " + counted_from(0, 255) + " 00", "C3*70 9000"}}}});
  EXPECT_EQ(signature(), bytes("C3*70"));
  // Reading does not use the signature up, so a second read returns the same bytes.
  EXPECT_EQ(signature(), bytes("C3*70"));
}

TEST_F(Signing, InPieces) {
  run({
      {CALL(JCAppSignatureBegin(1, 0, 0, 2, data, 2, data, 5)), {{"80 71 12 00 02 0001", "9000"}}},
      {CALL(JCAppSignatureUpdate(data, 255)), {{"80 71 00 00 FF " + counted_from(0, 255), "9000"}}},
      {CALL(JCAppSignatureEnd(&length)), {{"80 71 80 00 00", "30 01 02 9000"}}},
  });
  EXPECT_EQ(signature(), bytes("30 01 02"));
}

TEST_F(Signing, AFailureLeavesNoSignatureBehind) {
  jc_type = ZUVudove10;
  // The first rows also fix the order of the checks: a size of 256 is reported only once the
  // algorithm and then the key have been accepted.
  const ApduCase failures[] = {
      {CALL(sign(2, 0, 0, 3, 256)), {}, QOR_APDU_WRONG_SIGNING_ALGORITHM},
      {CALL(sign(0, 8, 0, 3, 256)), {}, QOR_APDU_WRONG_SIGNING_ALGORITHM},
      {CALL(sign(0, 0, 1, 3, 256)), {}, QOR_APDU_WRONG_SIGNING_ALGORITHM},
      {CALL(sign(0, 7, 0, 3, 256)), {}, QOR_APDU_WRONG_KEY_PARAMS},
      {CALL(sign(0, 7, 0, 2, 256)), {}, QOR_APDU_PLAIN_TEXT_MAX_SIZE_EXCEEDED},
      {CALL(sign(0, 7, 0, 2, 255)), {}, QOR_APDU_UNSUPPORTED_ALGORITHMS},
      {CALL(JCAppSignatureBegin(1, 0, 0, 0, data, 1, nullptr, 0)),
       {},
       QOR_APDU_UNSUPPORTED_ALGORITHMS},
      {CALL(JCAppSignatureUpdate(nullptr, 1)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCAppSignatureEnd(nullptr)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCAppSignatureEndM(nullptr, &length)), {}, QOR_DEVICE_WRONG_HANDLE},
      {CALL(JCAppGenerateSignatureM(nullptr, 0, 0, 0, 0, data, 1, &length, nullptr, 0)),
       {},
       QOR_DEVICE_WRONG_HANDLE},
      {CALL(JCAppSignatureUpdate(data, 256)), {}, QOR_APDU_PLAIN_TEXT_MAX_SIZE_EXCEEDED},
      {CALL(JCAppSignatureEnd(&length)), {{"80 71 80 00 00", "01 6985"}}, 0xA6985},
      {CALL(JCAppSignatureEnd(&length)), {{"80 71 80 00 00", "9000"}}, QOR_COMMUNICATION_ERROR},
      {CALL(JCAppSignatureEnd(&length)),
       {{"80 71 80 00 00", "01*257 9000"}},
       QOR_BUFFER_SIZE_EXCEEDED},
  };
  for (const ApduCase& failure : failures) {
    // A good one-byte signature comes first so that the failure has something to erase. Were it
    // kept, it would fit the one-byte buffer below and be returned.
    run({{CALL(sign(0, 0, 0, 0, 1)), {{"80 71 80 10 01 00 00", "5A 9000"}}}, failure});
    uint8_t byte = 0;
    EXPECT_EQ(JCAppGetSignature(&byte, 1), QOR_APDU_JC_APP_BUFF_EMPTY) << failure.name;
  }
}

}  // namespace
}  // namespace qor::test
