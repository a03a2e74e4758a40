// Certificates and signed data for tests: real ones from the openssl command, and bare outlines
// for the shapes that it will not make.
#pragma once

#include <optional>

#include "support/scratch.hpp"

namespace qor::test::pki {

using test::tlv;
inline Data tlv(std::uint8_t tag, std::string_view words) { return tlv(tag, bytes(words)); }

// The elements inside a DER element, each whole.
std::vector<Data> children(const Data& element);

// Where `piece` is. Throws unless it is there exactly once.
std::size_t offset_of(const Data& data, const Data& piece);
// With the last occurrence of `from` changed. Throws when there is none.
Data replaced(const Data& data, const Data& from, const Data& to);

// Forms of a DER ECDSA-Sig-Value (ANSI X9.62) that are not it, each with what is wrong: those that
// BER allows and DER does not, and a few that neither allows. The signature must have short
// lengths, and an r with its sign byte.
std::vector<std::pair<std::string, Data>> non_der_forms(const Data& signature);

// The certificate with another signature value in place of its own.
Data signed_anew(const Data& certificate, const Data& signature);

// Kinds of key, for `openssl genpkey -algorithm`.
std::string rsa(int bits);
std::string named_curve(const std::string& name);
std::string explicit_curve(const std::string& name);

// Options for `openssl req` and `openssl dgst`.
std::string pss(const std::string& hash, const std::string& mask_hash, int salt_size);

inline constexpr const char* kSecurityObjectType = "2.23.136.1.1.1";
inline constexpr const char* kMasterListType = "2.23.136.1.1.2";

// A party NAME has the files NAME.key and NAME.pem, and the subject CN=NAME. Its certificate's
// subject key identifier is the SHA-1 digest of its key, unless `options` add one of their own.
class Workshop : public Scratch {
 public:
  void make_key(const std::string& name, const std::string& kind) const;
  // One of the RSA keys in keys/, which take long to make: rsa2560, rsa6144-1 or rsa6144-2.
  void take_key(const std::string& name, const std::string& key) const;
  // Each returns the certificate's DER. `options` are those of `openssl req`.
  Data self_sign(const std::string& name, const std::string& options = "") const;
  Data issue(const std::string& name, const std::string& issuer,
             const std::string& options = "") const;
  // A CMS SignedData with the signer's certificate. `options` are those of `openssl cms`.
  Data sign(const std::string& name, const std::string& content_type, const Data& content,
            const std::string& options = "") const;
  Data master_list(const std::string& signer, const std::vector<Data>& certificates) const;
  // A DER ECDSA signature with SHA-256 by NAME.key, made again until r has its top bit set, so
  // that non_der_forms() can take its sign byte away.
  Data sign_ecdsa(const std::string& name, const Data& message) const;
};

// A certificate whose fields are only placeholders.
struct Outline {
  Data version = bytes("A0 03 02 01 02");
  Data serial_number = bytes("02 02 12 34");
  Data tbs_algorithm = tlv(0x30, "'inner'");
  Data issuer = tlv(0x30, "'issuer'");
  Data validity = tlv(0x30, "'validity'");
  Data subject = tlv(0x30, "'subject' 00*200");
  Data key_info = tlv(0x30, "'key'");
  Data unique_ids;
  Data extensions = tlv(0xA3, "30 00");
  Data algorithm = tlv(0x30, "'outer'");
  Data signature = tlv(0x03, "00 'signature'");

  Data tbs() const;
  Data der() const { return tlv(0x30, tbs() + algorithm + signature); }
};

// The [3] element with a subject and an authority key identifier, each if it is given.
Data key_id_extensions(const std::optional<Data>& subject, const std::optional<Data>& authority);

}  // namespace qor::test::pki
