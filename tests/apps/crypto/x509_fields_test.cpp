// The walk through a certificate, on outlines.
#include <gtest/gtest.h>

#include <qor/lowlevel/der.h>
#include <qor/lowlevel/oids.h>
#include <qor/x509.h>

#include "support/outputs.hpp"
#include "support/pki.hpp"

namespace qor::test {
namespace {

using Is = BytesOrStatus;
using pki::Outline;
using pki::tlv;

// The identifier getters leave their outputs alone on failure.
template <class Function>
Is key_id(const Data& input, Function function) {
  // The outputs start at known values, so that the check below notices a getter that writes to
  // them and then fails.
  const uint8_t* id = input.data();
  uint32_t size = 77;
  const QOR_STATUS status = function(input.data(), size_of(input), &id, &size);
  if (status == QOR_OK) return Data(id, id + size);
  EXPECT_TRUE(id == input.data() && size == 77);
  return status;
}

TEST(X509Fields, EveryPositionAndGetter) {
  const Outline parts;
  const Data der = parts.der();
  const std::tuple<Data, decltype(&X509GetTbsNodePos), decltype(&X509GetTbs)> fields[] = {
      {parts.tbs(), X509GetTbsNodePos, X509GetTbs},
      {parts.serial_number, X509GetSerialNumberPos, X509GetSerialNumberSeq},
      {parts.tbs_algorithm, X509GetSignatureAlgFromTBSPos, nullptr},
      {parts.issuer, X509GetIssuerPos, X509GetIssuerSeq},
      {parts.validity, X509GetValidityPeriodPos, X509GetValidityPeriodSeq},
      {parts.subject, X509GetSubjectPos, X509GetSubjectSeq},
      {parts.key_info, X509GetPublicKeyInfoPos, nullptr},
      {parts.extensions, X509GetExtensionsPos, X509GetExtensionsSeq},
      {parts.algorithm, X509GetSignatureAlgorithmNodePos, X509GetSignatureAlgorithm},
      {parts.signature, x509GetSignatureNodePos, nullptr}};
  for (const auto& [element, locate, get] : fields) {
    SCOPED_TRACE(hex(element));
    uint32_t position = 0;
    EXPECT_EQ(locate(der.data(), size_of(der), &position), QOR_OK);
    // The position is the offset of the element's tag, and the getter returns the element together
    // with its header.
    EXPECT_EQ(position, pki::offset_of(der, element));
    // The outer length has to match the given size exactly: one byte less is refused here, one
    // more below.
    EXPECT_EQ(locate(der.data(), size_of(der) - 1, &position), X509_WRONG_LENGTH);
    if (!get) continue;
    EXPECT_EQ(part_of(der, get), Is{element});
    EXPECT_EQ(part_of(der + bytes("00"), get), Is{X509_WRONG_LENGTH});
  }
  // These two return the value without its header; for the signature, the BIT STRING's count of
  // unused bits is left out as well.
  EXPECT_EQ(part_of(der, X509GetSerialNumberByteArr), Is{bytes("12 34")});
  EXPECT_EQ(part_of(der, X509GetSignature), Is{bytes("'signature'")});
  uint8_t version = 0;
  EXPECT_EQ(X509GetVersion(der.data(), size_of(der), &version), QOR_OK);
  EXPECT_EQ(version, 3);
}

TEST(X509Fields, AFaultHidesOnlyWhatFollowsIt) {
  // Without the version element the walk through the signed part fails at the serial number. The
  // signature is still reached, so finding it does not depend on the fields inside that part.
  const Data version_1 = Outline{.version = {}}.der();
  EXPECT_EQ(part_of(version_1, X509GetSerialNumberSeq), Is{X509_WRONG_DATA});
  EXPECT_EQ(part_of(version_1, X509GetSignature), Is{bytes("'signature'")});

  // The length ends inside the certificate, but beyond the signed part.
  const Data overlong = Outline{.key_info = bytes("30 06")}.der();
  uint32_t position = 0;
  EXPECT_EQ(X509GetSubjectPos(overlong.data(), size_of(overlong), &position), QOR_OK);
  EXPECT_EQ(X509GetPublicKeyInfoPos(overlong.data(), size_of(overlong), &position),
            X509_WRONG_DATA);

  // Four length bytes of FF: adding the 6 bytes of header in 32 bits would wrap around to 5 and
  // seem to fit.
  EXPECT_EQ(part_of(Outline{.issuer = bytes("30 84 FFFFFFFF")}.der(), X509GetIssuerSeq),
            Is{X509_WRONG_DATA});
  EXPECT_EQ(part_of(Outline{.signature = bytes("03 00")}.der(), X509GetSignature),
            Is{X509_WRONG_DATA});
  // Nothing, a tag alone, a length that announces two bytes but has one, a SET in place of a
  // SEQUENCE, and a SEQUENCE with nothing in it.
  for (const char* stump : {"", "30", "30 82 01", "31 00", "30 00"}) {
    EXPECT_EQ(part_of(bytes(stump), X509GetTbs), Is{X509_WRONG_DATA}) << stump;
  }
}

TEST(X509Fields, KeyIdentifiers) {
  const Data subject = counting(20);
  const Data authority = counting(8, 100);
  const Data both = pki::key_id_extensions(subject, authority);
  // The optional unique identifiers, tags 1 and 2, stand between the key and the extensions. The
  // walk has to get past none, both, empty constructed ones, and the second alone.
  for (const char* unique_ids : {"", "81 02 00 11 82 02 00 22", "A1 00 A2 00", "82 01 00"}) {
    const Data der = Outline{.unique_ids = bytes(unique_ids), .extensions = both}.der();
    EXPECT_EQ(key_id(der, X509GetSKIFromCert), Is{subject}) << unique_ids;
    EXPECT_EQ(key_id(der, X509GetAKIFromCert), Is{authority}) << unique_ids;
  }
  // Extensions that lack the wanted one and a certificate without extensions give different
  // statuses.
  EXPECT_EQ(key_id(Outline{}.der(), X509GetSKIFromCert), Is{X509_EXTENSION_NOT_FOUND});
  EXPECT_EQ(key_id(Outline{.extensions = {}}.der(), X509GetSKIFromCert), Is{X509_WRONG_DATA});

  const auto only = [](const char* oid, const Data& value) {
    return tlv(0xA3, tlv(0x30, tlv(0x30, tlv(0x06, oid) + tlv(0x04, value))));
  };
  // The identifier is accepted bare, without the OCTET STRING that normally wraps it inside the
  // value. The next value does start like an OCTET STRING, but claims 5 bytes and has 1.
  EXPECT_EQ(key_id(only("551D0E", subject), X509GetSKIFromExtension), Is{subject});
  EXPECT_EQ(key_id(only("551D0E", bytes("04 05 01")), X509GetSKIFromExtension),
            Is{X509_WRONG_DATA});
  // Tag 82 holds the authority's serial number; a key identifier would have tag 80.
  EXPECT_EQ(key_id(only("551D23", tlv(0x30, "82 01 07")), X509GetAKIFromExtension),
            Is{X509_WRONG_DATA});
  EXPECT_EQ(key_id(slice(both, 0, both.size() - 1), X509GetAKIFromExtension), Is{X509_WRONG_DATA});
}

TEST(X509Fields, TheCriticalFlag) {
  const std::tuple<const char*, QOR_STATUS, uint32_t> cases[] = {
      {"", QOR_OK, 0},
      {"01 01 FF", QOR_OK, 1},
      {"01 01 00", QOR_OK, 0},
      {"01 00", QOR_OK, 0},
      {"01 02 FF FF", X509_WRONG_DATA, 0},
      {"01 81 01 FF", X509_WRONG_DATA, 0}};
  for (const auto& [flag, status, expected] : cases) {
    SCOPED_TRACE(flag);
    // An identifier that begins with the wanted three bytes but is longer, placed first: a search
    // that ignored the length would stop here.
    const Data longer_identifier = tlv(0x30, "06 04 551D0E01 04 00");
    const Data wanted = tlv(0x30, bytes("06 03 551D0E") + bytes(flag) + bytes("04 01 55"));
    // Starting at 9 shows that the flag is written in the failing rows too, where 0 is expected.
    uint32_t critical = 9;
    // Fits X509GetExtension() to the four arguments of the other getters; the flag goes out
    // through the capture.
    const auto find = [&](const uint8_t* list, uint32_t size, const uint8_t** value,
                          uint32_t* count) {
      return X509GetExtension(list, size, oid_x509ext_ski, value, count, &critical);
    };
    EXPECT_EQ(part_of(tlv(0xA3, tlv(0x30, longer_identifier + wanted)), find),
              status == QOR_OK ? Is{bytes("04 01 55")} : Is{status});
    EXPECT_EQ(critical, expected);
  }
}

TEST(X509Fields, Exponents) {
  // The value may fill 32 bits after a 00 sign byte; 0100000001 is 2^32 + 1 and does not fit. A
  // long-form length is refused even for one byte. The lone 04 has to fail on its tag, since no
  // size is passed and nothing follows it.
  const std::tuple<const char*, QOR_STATUS, uint32_t> cases[] = {
      {"02 01 03", QOR_OK, 3},
      {"02 03 010001", QOR_OK, 65537},
      {"02 05 00FFFFFFFD", QOR_OK, 0xFFFFFFFD},
      {"02 05 0100000001", X509_UNSUPPORTED_PUBLIC_KEY_EXPONENT, 0},
      {"02 81 01 03", X509_UNSUPPORTED_PUBLIC_KEY_EXPONENT, 0},
      {"02 00", X509_WRONG_DATA, 0},
      {"04", X509_WRONG_DATA, 0}};
  for (const auto& [integer, status, expected] : cases) {
    uint32_t exponent = 0;
    EXPECT_EQ(X509GetRSAPubKeyExponent(bytes(integer).data(), &exponent), status) << integer;
    EXPECT_EQ(exponent, expected) << integer;
  }
}

TEST(X509Files, PemOrDer) {
  const pki::Workshop shop;
  shop.make_key("root", pki::named_curve("P-256"));
  const Data der = shop.self_sign("root");
  const Data pem = shop.read("root.pem");
  // DER whose subject holds the whole PEM text: a reader that just looked for the BEGIN line would
  // take it for PEM.
  const Data quoting = Outline{.subject = tlv(0x30, pem)}.der();
  // A PEM file may have 32768 bytes, trailing newlines included, and not one more. 'NII' for 'MII'
  // turns the first decoded byte from 30 into 34, which is no SEQUENCE.
  const std::pair<Data, Is> cases[] = {
      {der, der},
      {pem, der},
      {shop.openssl("x509 -text -in root.pem") + pem, der},
      {quoting, quoting},
      {pem + Data(32768 - pem.size(), '\n'), der},
      {pem + Data(32769 - pem.size(), '\n'), X509_WRONG_LENGTH},
      {der + bytes("0A"), X509_WRONG_LENGTH},
      {pki::replaced(pem, bytes("0A 'MII'"), bytes("0A 'NII'")), X509_WRONG_DATA},
      {{}, X509_WRONG_DATA},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(allocated_by(X509GetCertFromFile, shop.write("file", row.first).c_str()), row.second)
        << "row " << &row - cases;
  }
  for (const char* unreadable : {"missing", ""}) {
    EXPECT_EQ(allocated_by(X509GetCertFromFile, shop.path(unreadable).c_str()),
              Is{X509_CAN_NOT_OPEN_FILE});
  }
}

TEST(X509Files, KeyIdentifiersOfAnyLength) {
  const pki::Workshop shop;
  shop.make_key("root", pki::named_curve("P-256"));
  shop.make_key("leaf", pki::named_curve("P-256"));
  // The value of -addext subjectKeyIdentifier, and the identifier. Each but the DER: form, which is
  // stored bare, has an OCTET STRING of its own; 18 bytes so stored fill 20, as a bare SHA-1
  // digest does.
  const std::pair<std::string, Data> cases[] = {
      {"0102030405060708090A0B0C0D0E0F101112", bytes("0102030405060708090A0B0C0D0E0F101112")},
      {"0102030405060708090A0B0C0D0E0F1011121314",
       bytes("0102030405060708090A0B0C0D0E0F1011121314")},
      {"0102030405060708", bytes("0102030405060708")},
      {"DER:0102030405060708090A0B0C0D0E0F1011121314",
       bytes("0102030405060708090A0B0C0D0E0F1011121314")},
  };
  for (const auto& [value, id] : cases) {
    SCOPED_TRACE(value);
    const Data root = shop.self_sign("root", "-addext subjectKeyIdentifier=" + value);
    EXPECT_EQ(key_id(root, X509GetSKIFromCert), Is{id});
    const Data extensions = std::get<Data>(part_of(root, X509GetExtensionsSeq));
    EXPECT_EQ(key_id(extensions, X509GetSKIFromExtension), Is{id});
    if (value.starts_with("DER:")) continue;  // openssl finds no identifier there for a leaf
    // The leaf's authority identifier is taken from the root's subject identifier, hence the same
    // bytes.
    const Data leaf = shop.issue("leaf", "root");
    EXPECT_EQ(key_id(leaf, X509GetAKIFromCert), Is{id});
  }
}

TEST(X509Files, PemBodies) {
  const std::string begin = "-----BEGIN CERTIFICATE-----";
  const std::string end = "-----END CERTIFICATE-----";
  // "+/8" is 62, 63, 60: 18 bits, of which 16 make FB FF, so missing padding is accepted. The
  // fifth character of "Zm9vY" leaves 6 bits, too few for a byte. Line breaks and text before
  // BEGIN are skipped; data after padding and an empty body are refused.
  const std::pair<std::string, Is> cases[] = {
      {"Subject: x\n" + begin + "\r\nZm9v\r\nYmE=\r\n" + end, bytes("'fooba'")},
      {begin + "+/8" + end, bytes("FB FF")},
      {end + begin + "Zm9v", QOR_WRONG_PEM_CERT_FORMAT},
      {"Zm9v" + end, QOR_WRONG_PEM_CERT_FORMAT},
      {begin + "Zm9vY" + end, QOR_WRONG_PEM_CERT_FORMAT},
      {begin + "Zg==Zg==" + end, QOR_WRONG_PEM_CERT_FORMAT},
      {begin + end, QOR_WRONG_PEM_CERT_FORMAT},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(allocated_by(pemCertToDer, text.data(), static_cast<uint32_t>(text.size())), expected)
        << text;
  }
}

}  // namespace
}  // namespace qor::test
