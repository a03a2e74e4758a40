// Keys and certificates for TLS tests. They are made by libcrypto as the tests run, with dates
// around the present, so none of them ever expires on the shelf.
#pragma once

#include <memory>

#include <openssl/types.h>

#include "support/data.hpp"

namespace qor::test {

using Key = std::shared_ptr<EVP_PKEY>;

// The same key for the same name, all through a process.
Key rsa_key(const std::string& name, int bits = 2048);
Key p256_key();

struct Party {
  Key key;
  std::shared_ptr<X509> certificate;

  Data der() const;
  Data pem() const;
  Data key_pem() const;              // PKCS #8
  Data traditional_key_pem() const;  // PKCS #1 or SEC 1
  // PKCS #1 v1.5 over the data's digest, or over the data itself without one.
  Data sign(const char* digest, DataView data) const;
};

struct Profile {
  std::string name;
  Key key;
  const Party* issuer = nullptr;  // null: itself
  // In the notation of openssl.cnf: "keyUsage=keyCertSign".
  std::vector<std::string> extensions;
  std::string not_before;  // as in DER; empty for yesterday
  std::string not_after;   // empty for next month
  const char* digest = "SHA256";
  int version = 3;
  long serial = 0x1234;
};

Party issue(const Profile& profile);

inline const std::string kAuthority = "basicConstraints=critical,CA:TRUE";

// The usual cast: a root, and a server for 127.0.0.1 and a client that it has issued.
const Party& root();
const Party& server();
const Party& client();

}  // namespace qor::test
