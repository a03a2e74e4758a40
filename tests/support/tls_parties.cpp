/*
 * Makes the keys and certificates that the TLS tests use. issue() turns a Profile into a signed
 * certificate joined with its key, and a Party can then export either of them or sign data.
 * root(), server() and client() are made on first use and shared from then on, and the latter two
 * take root() as their issuer. Failures of libcrypto that pass through must() end in an exception.
 */
#include "support/tls_parties.hpp"

#include <map>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace qor::test {
namespace {

constexpr long kDay = 86400;

void must(bool succeeded) {
  if (!succeeded) throw std::runtime_error("libcrypto could not make a test certificate or key");
}

template <class Write>
Data written(Write write) {
  // The memory BIO owns the bytes that `start` points to, so they are copied into the result
  // before it is freed.
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory{BIO_new(BIO_s_mem()), BIO_free};
  must(write(memory.get()) == 1);
  char* start = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &start);
  return {start, start + size};
}

void set_time(ASN1_TIME* field, const std::string& text, long from_now) {
  // A given text is taken as it stands, in the past or the future. Otherwise the time is counted
  // in seconds from now: -kDay is 86400 seconds ago.
  must(text.empty() ? X509_gmtime_adj(field, from_now) != nullptr
                    : ASN1_TIME_set_string(field, text.c_str()) == 1);
}

void set_subject(X509* certificate, const std::string& name) {
  const std::pair<const char*, std::string> fields[] = {
      {"C", "NO"}, {"ST", "Troms"}, {"L", "Senja"}, {"O", "Tests"}, {"CN", name}};
  for (const auto& [field, value] : fields) {
    // The -1 and 0 append each field as an entry of its own, so the name keeps the order of the
    // table.
    must(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), field, V_ASN1_UTF8STRING,
                                    reinterpret_cast<const std::uint8_t*>(value.data()),
                                    static_cast<int>(value.size()), -1, 0));
  }
}

void add_extension(X509* certificate, const std::string& line) {
  // The first = divides name from value, so "basicConstraints=critical,CA:TRUE" gives
  // "basicConstraints" and "critical,CA:TRUE". The line must have one.
  const auto sign = line.find('=');
  X509_EXTENSION* extension =
      X509V3_EXT_nconf(nullptr, nullptr, line.substr(0, sign).c_str(), line.c_str() + sign + 1);
  must(extension && X509_add_ext(certificate, extension, -1));
  // X509_add_ext() has put a copy into the certificate, so this one is still ours to free.
  X509_EXTENSION_free(extension);
}

}  // namespace

Key rsa_key(const std::string& name, int bits) {
  static std::map<std::string, Key> keys;
  // `bits` counts when a name is first used. A later call with another size gets the key that is
  // already there.
  Key& key = keys[name];
  if (!key) key = {EVP_RSA_gen(bits), EVP_PKEY_free};
  return key;
}

Key p256_key() {
  // One key serves all callers, so two parties made with it share their key.
  static const Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
  return key;
}

Data Party::der() const {
  return written([&](BIO* to) { return i2d_X509_bio(to, certificate.get()); });
}

Data Party::pem() const {
  return written([&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); });
}

Data Party::key_pem() const {
  return written([&](BIO* to) {
    // No cipher and no password are given, so the key is written unencrypted and a program can
    // load it without a prompt.
    return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

Data Party::traditional_key_pem() const {
  return written([&](BIO* to) {
    return PEM_write_bio_PrivateKey_traditional(to, key.get(), nullptr, nullptr, 0, nullptr,
                                                nullptr);
  });
}

Data Party::sign(const char* digest, DataView data) const {
  const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context{
      EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free};
  must(EVP_PKEY_sign_init(context.get()) == 1);
  std::uint8_t hashed[EVP_MAX_MD_SIZE];
  std::size_t size = 0;
  if (digest) {
    // The data is hashed here, because EVP_PKEY_sign() takes a finished digest. Naming the digest
    // in the context makes RSA padding include its identifier; without one, the data is padded as
    // it is.
    must(EVP_Q_digest(nullptr, digest, nullptr, data.data(), data.size(), hashed, &size) &&
         EVP_PKEY_CTX_set_signature_md(context.get(), EVP_get_digestbyname(digest)) == 1);
    data = {hashed, size};
  }
  // `size` goes in as the room available and comes out as the length used. For RSA both equal the
  // modulus: 256 bytes for 2048 bits.
  Data signature(size = EVP_PKEY_get_size(key.get()));
  must(EVP_PKEY_sign(context.get(), signature.data(), &size, data.data(), data.size()) == 1);
  return signature;
}

Party issue(const Profile& profile) {
  const Party party{profile.key, {X509_new(), X509_free}};
  // Without an issuer the new certificate signs itself. Its subject must then be set before it is
  // copied as the issuer's name below.
  const Party& issuer = profile.issuer ? *profile.issuer : party;
  X509* made = party.certificate.get();
  set_subject(made, profile.name);
  set_time(X509_getm_notBefore(made), profile.not_before, -kDay);
  set_time(X509_getm_notAfter(made), profile.not_after, 30 * kDay);
  for (const std::string& line : profile.extensions) add_extension(made, line);
  // The version field counts from zero, so version 3 is stored as 2. The signature covers all the
  // other fields and therefore comes last in the chain.
  must(X509_set_version(made, profile.version - 1) &&
       ASN1_INTEGER_set(X509_get_serialNumber(made), profile.serial) &&
       X509_set_pubkey(made, party.key.get()) &&
       X509_set_issuer_name(made, X509_get_subject_name(issuer.certificate.get())) &&
       X509_sign(made, issuer.key.get(), EVP_get_digestbyname(profile.digest)));
  return party;
}

const Party& root() {
  // The extension marks it as an authority, which a verifier asks of a certificate that issues
  // others.
  static const Party party = issue({"Test root", rsa_key("root"), nullptr, {kAuthority}});
  return party;
}

const Party& server() {
  // There are no extensions, so the address stands in the common name alone. Calling root() here
  // makes the root first if need be.
  static const Party party = issue({"127.0.0.1", rsa_key("server"), &root()});
  return party;
}

const Party& client() {
  static const Party party = issue({"Test client", rsa_key("client"), &root()});
  return party;
}

}  // namespace qor::test
