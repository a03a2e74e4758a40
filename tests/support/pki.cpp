#include "support/pki.hpp"

#include <algorithm>
#include <stdexcept>

namespace qor::test::pki {

std::vector<Data> children(const Data& element) {
  // One tag byte, and a length of at most four bytes.
  const auto header = [](DataView data) -> std::pair<std::size_t, std::size_t> {
    if (data.size() < 2) throw std::runtime_error("no element: " + hex(data));
    if (data[1] < 0x80) return {2, data[1]};
    const std::size_t count = data[1] & 0x7F;
    if (count == 0 || count > 4 || data.size() < 2 + count) throw std::runtime_error("bad length");
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i) length = length << 8 | data[2 + i];
    return {2 + count, length};
  };
  const auto [start, length] = header(element);
  if (start + length != element.size()) throw std::runtime_error("not one element");
  std::vector<Data> found;
  for (DataView rest = DataView{element}.subspan(start); !rest.empty();) {
    const auto [inner_start, inner_length] = header(rest);
    if (inner_start + inner_length > rest.size()) throw std::runtime_error("element cut short");
    found.push_back(copy(rest.first(inner_start + inner_length)));
    rest = rest.subspan(inner_start + inner_length);
  }
  return found;
}

std::size_t offset_of(const Data& data, const Data& piece) {
  const auto first = std::search(data.begin(), data.end(), piece.begin(), piece.end());
  const auto last = std::find_end(data.begin(), data.end(), piece.begin(), piece.end());
  if (first == data.end() || first != last) {
    throw std::runtime_error("not there exactly once: " + hex(piece));
  }
  return first - data.begin();
}

Data replaced(const Data& data, const Data& from, const Data& to) {
  const auto found = std::find_end(data.begin(), data.end(), from.begin(), from.end());
  if (found == data.end()) throw std::runtime_error("not there: " + hex(from));
  return Data{data.begin(), found} + to + Data{found + std::ssize(from), data.end()};
}

std::vector<std::pair<std::string, Data>> non_der_forms(const Data& signature) {
  const std::vector<Data> numbers = children(signature);
  if (signature[1] >= 0x80 || numbers.size() != 2 || numbers[0][2] != 0) {
    throw std::runtime_error("not a signature with short lengths and a large r: " + hex(signature));
  }
  const Data body = numbers[0] + numbers[1];
  const Data r = slice(numbers[0], 2, numbers[0].size() - 2);
  const Data s = slice(numbers[1], 2, numbers[1].size() - 2);
  const auto size = [](const Data& contents) {
    return Data{static_cast<std::uint8_t>(contents.size())};
  };
  const auto sequence = [](const Data& contents) { return tlv(0x30, contents); };
  return {
      {"the SEQUENCE's length in the long form", bytes("30 81") + size(body) + body},
      {"the SEQUENCE's length after a zero byte", bytes("30 82 00") + size(body) + body},
      {"an indefinite length", bytes("30 80") + body + bytes("00 00")},
      {"r's length in the long form", sequence(bytes("02 81") + size(r) + r + numbers[1])},
      {"s's length after a zero byte", sequence(numbers[0] + bytes("02 82 00") + size(s) + s)},
      {"a zero byte more in front of r", sequence(tlv(0x02, bytes("00") + r) + numbers[1])},
      {"a zero byte in front of s", sequence(numbers[0] + tlv(0x02, bytes("00") + s))},
      {"r without its sign byte, so negative",
       sequence(tlv(0x02, slice(r, 1, r.size() - 1)) + numbers[1])},
      {"r empty", sequence(bytes("02 00") + numbers[1])},
      {"a third element", sequence(body + bytes("05 00"))},
      {"a byte after it", signature + bytes("00")},
      {"a zero byte in front of it", bytes("00") + signature},
      {"two zero bytes in front of it", bytes("00 00") + signature},
  };
}

Data signed_anew(const Data& certificate, const Data& signature) {
  const std::vector<Data> parts = children(certificate);
  return tlv(0x30, parts.at(0) + parts.at(1) + tlv(0x03, bytes("00") + signature));
}

std::string rsa(int bits) { return "RSA -pkeyopt rsa_keygen_bits:" + std::to_string(bits); }

std::string named_curve(const std::string& name) { return "EC -pkeyopt group:" + name; }

std::string explicit_curve(const std::string& name) {
  return named_curve(name) + " -pkeyopt encoding:explicit";
}

std::string pss(const std::string& hash, const std::string& mask_hash, int salt_size) {
  return "-" + hash + " -sigopt rsa_padding_mode:pss -sigopt rsa_mgf1_md:" + mask_hash +
         " -sigopt rsa_pss_saltlen:" + std::to_string(salt_size);
}

void Workshop::make_key(const std::string& name, const std::string& kind) const {
  openssl("genpkey -out " + name + ".key -algorithm " + kind);
}

void Workshop::take_key(const std::string& name, const std::string& key) const {
  openssl("pkey -in " QOR_TESTS_DIR "/support/keys/" + key + ".pem -out " + name + ".key");
}

Data Workshop::self_sign(const std::string& name, const std::string& options) const {
  const bool own_key_id = options.find("subjectKeyIdentifier=") != std::string::npos;
  openssl("req -config /dev/null -x509 -subj /CN=" + name + " -key " + name + ".key -out " + name +
          ".pem " + (own_key_id ? "" : "-addext subjectKeyIdentifier=hash ") + options);
  return openssl("x509 -outform DER -in " + name + ".pem");
}

Data Workshop::issue(const std::string& name, const std::string& issuer,
                     const std::string& options) const {
  return self_sign(name, "-CA " + issuer + ".pem -CAkey " + issuer +
                             ".key -addext authorityKeyIdentifier=keyid " + options);
}

Data Workshop::sign(const std::string& name, const std::string& content_type, const Data& content,
                    const std::string& options) const {
  write("content", content);
  return openssl(
      "cms -sign -binary -nodetach -nosmimecap -outform DER -in content -econtent_type " +
      content_type + " -signer " + name + ".pem -inkey " + name + ".key " + options);
}

Data Workshop::master_list(const std::string& signer, const std::vector<Data>& certificates) const {
  Data all;
  for (const Data& certificate : certificates) all = std::move(all) + certificate;
  return sign(signer, kMasterListType, tlv(0x30, bytes("02 01 00") + tlv(0x31, all)));
}

Data Workshop::sign_ecdsa(const std::string& name, const Data& message) const {
  write("signed", message);
  for (int tries = 0; tries < 64; ++tries) {
    Data signature = openssl("dgst -sha256 -sign " + name + ".key signed");
    if (signature.size() > 4 && signature[4] == 0) return signature;  // the sign byte of r
  }
  throw std::runtime_error("r never had its top bit set");
}

Data Outline::tbs() const {
  return tlv(0x30, version + serial_number + tbs_algorithm + issuer + validity + subject +
                       key_info + unique_ids + extensions);
}

Data key_id_extensions(const std::optional<Data>& subject, const std::optional<Data>& authority) {
  Data list;
  if (subject) list = tlv(0x30, bytes("06 03 551D0E") + tlv(0x04, tlv(0x04, *subject)));
  if (authority) {
    list = list + tlv(0x30, bytes("06 03 551D23") + tlv(0x04, tlv(0x30, tlv(0x80, *authority))));
  }
  return tlv(0xA3, tlv(0x30, list));
}

}  // namespace qor::test::pki
