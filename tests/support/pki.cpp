#include "support/pki.hpp"

#include <algorithm>
#include <stdexcept>

namespace qor::test::pki {

Data tlv(std::uint8_t tag, const Data& contents) {
  Data length;
  for (std::size_t rest = contents.size(); rest != 0 || length.empty(); rest >>= 8) {
    length.insert(length.begin(), static_cast<std::uint8_t>(rest));
  }
  if (contents.size() >= 0x80)
    length = Data{static_cast<std::uint8_t>(0x80 + length.size())} + length;
  return Data{tag} + length + contents;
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

Data Workshop::self_sign(const std::string& name, const std::string& options) const {
  openssl("req -config /dev/null -x509 -subj /CN=" + name + " -key " + name + ".key -out " + name +
          ".pem -addext subjectKeyIdentifier=hash " + options);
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
