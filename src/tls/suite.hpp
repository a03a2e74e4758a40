// The cipher suites that have a name here, and what each is made of.
#pragma once

#include "base/bytes.hpp"
#include "crypto/hash.hpp"

namespace qor::tls {

// The values of these two are those of the C API.
enum class KeyExchange : uint8_t { Rsa, Dhe, Ecdhe };
enum class Bulk : uint8_t { Cbc, Gcm, ChaCha20 };

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): in the order of the table's columns
struct Suite {
  enum class Use : uint8_t { NameOnly, AnyVersion, Version12 };

  uint16_t id = 0;
  const char* name = "UNKNOWN";
  Use use = Use::NameOnly;
  KeyExchange exchange = KeyExchange::Rsa;
  Bulk bulk = Bulk::Cbc;
  uint8_t key_size = 0;
  uint8_t mac_size = 0;  // for an AEAD suite, the size of the hash in its name
  bool ecdsa = false;

  bool runs_with(uint16_t version) const;
  bool ephemeral() const { return exchange != KeyExchange::Rsa; }
  // Of the PRF and of the handshake hash.
  crypto::Hash prf_hash() const {
    return mac_size == 48 ? crypto::Hash::Sha384 : crypto::Hash::Sha256;
  }
};

// An unknown id gives a suite that cannot run.
const Suite& find_suite(uint16_t id);

// The hash of a record MAC of this size.
crypto::Hash mac_hash(size_t mac_size);

}  // namespace qor::tls
