/*
 * Reads a client certificate from a scripted smart card, unpacks its compressed object and signs
 * with the card's key. A case first queues the commands it expects with their answers, then calls
 * the exported function, and last takes an empty string from finish() as the sign that the
 * exchange went as queued. The fixture presents one card that serves all rows of a table, so a row
 * has to leave nothing queued for the next.
 */
#include "support/cards/apdu_card.hpp"
#include "support/fixtures.hpp"
#include "tls/client.hpp"

namespace qor::test {
namespace {

const std::string kSelect = "00 A4 04 00 09 A0 00 00 03 97 42 54 46 59 00";
const std::string kGetData = "00 CB A0 10 04 5C 02 DF 24 00";
// "abc" in one stored block, with its Adler-32.
const std::string kStream = "78 01 01 0300 FCFF 'abc' 024D0127";

class Gids : public FirmwareTest {
 protected:
  void SetUp() override { firmware.present(card); }

  Credentials credentials;
  ScriptedApduCard card;
};

TEST_F(Gids, TheCertificateObjectIsCheckedAsItArrives) {
  constexpr QOR_STATUS kFormat = TLS_ERR_UNKNOWN_GIDS_CERTIFICATE_FORMAT;
  // Length 12 is 18 bytes: 0100, the plain size 0300 (little-endian, so 3) and the 14 bytes of
  // kStream.
  const std::string head = "DF24 81 12 0100 0300 ";
  const struct {
    const char* name;
    std::vector<std::string> answers;
    QOR_STATUS status;
  } rows[] = {
      {"one piece", {head + kStream + " 9000"}, QOR_OK},
      {"three pieces", {"DF24 82 0012 0100 6110", "0300 6100", kStream + " 9000"}, QOR_OK},
      {"no object", {"6A82"}, kFormat},
      {"another tag", {"DF25 81 12 0100 0300 " + kStream + " 9000"}, kFormat},
      {"short length form", {"DF24 12 0100 0300 " + kStream + " 9000"}, kFormat},
      {"not compressed", {"DF24 81 12 0000 6110"}, kFormat},
      {"more than announced", {head + "6100", kStream + " 00 9000"}, kFormat},
      {"less than announced", {head + "78 01 9000"}, kFormat},
      {"more to come when all is there", {head + kStream + " 6101"}, kFormat},
      {"empty pieces for ever", {head + "6100", "6100"}, kFormat},
      {"a warning at the end", {head + "6100", kStream + " 6282"}, QOR_APDU_TRANSCEIVE_ERROR},
      {"a failed exchange", {head + "6100", "90"}, QOR_APDU_TRANSCEIVE_ERROR},
      {"inflates to less", {"DF24 81 12 0100 0400 " + kStream + " 9000"}, kFormat},
      {"inflates to more", {"DF24 81 12 0100 0200 " + kStream + " 9000"}, kFormat},
      {"no room for the sizes", {"DF24 81 02 0100 9000"}, kFormat},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    card.add(kSelect, "6A82");  // its status word is not looked at
    for (const std::string& answer : row.answers) {
      // The address picks out the first answer, which belongs to GET DATA; each later one belongs
      // to a GET RESPONSE, so "three pieces" takes one of the former and two of the latter.
      card.add(&answer == row.answers.data() ? kGetData : "00 C0 00 00 00", answer);
    }
    EXPECT_EQ(VX_TLS_SetClientCertificate(2, nullptr, 0), row.status);
    EXPECT_EQ(card.finish(), "");
    // The type is set even when the certificate is refused; the certificate itself is then empty.
    EXPECT_EQ(globalCertificateType, 2);
    EXPECT_EQ(copy({globalClientCertificate, globalClientCertificateLen}),
              text(row.status == QOR_OK ? "abc" : ""));
  }

  firmware.remove_card();
  EXPECT_EQ(VX_TLS_SetClientCertificate(2, nullptr, 0), QOR_NO_CARD);
}

TEST_F(Gids, DecompressHandsOutExactlyThePlainBytes) {
  const Data value = bytes("0100 0300 " + kStream);
  uint8_t* output = nullptr;
  uint32_t length = 0;
  EXPECT_EQ(decompress(value.data(), size_of(value), &output, &length), 1);
  EXPECT_EQ(adopt(output, length), text("abc"));
  EXPECT_EQ(decompress(value.data(), size_of(value) - 1, &output, &length), 0);
  EXPECT_EQ(output, nullptr);
}

TEST_F(Gids, SigningTakesFourCommands) {
  const auto sign = [&](const char* answer, uint32_t room) {
    card.add(kSelect, "9000");
    card.add("00 20 00 80", "9000");  // no PIN is held
    // 6A88 here does not stop the signing: the first case below still gives QOR_OK.
    card.add("00 22 41 B6 06 80 01 57 84 01 81", "6A88");
    card.add("00 2A 9E 9A 33 AB*51 00", answer);
    Data signature(room);
    // room goes in as the capacity and comes out as the signature's length.
    const QOR_STATUS status = TLS_Sign_NFC_GIDS(bytes("AB*51").data(), 51, signature.data(), &room);
    EXPECT_EQ(card.finish(), "");
    return std::pair{status, slice(signature, 0, status == QOR_OK ? room : 0)};
  };
  EXPECT_EQ(sign("5A*128 9000", 256), std::pair(QOR_STATUS{QOR_OK}, bytes("5A*128")));
  EXPECT_EQ(sign("5A*128 9000", 127).first, QOR_BUFFER_SIZE_EXCEEDED);
  // The card's status word ends up in the low 16 bits: 0xA0000 + 0x6982.
  EXPECT_EQ(sign("6982", 256).first, 0xA6982U);
}

}  // namespace
}  // namespace qor::test
