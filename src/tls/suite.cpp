#include "tls/suite.hpp"

#include "tls/protocol.hpp"

namespace qor::tls {
namespace {

using enum Suite::Use;
using enum KeyExchange;
using enum Bulk;

constexpr bool kEcdsa = true;

constexpr Suite kUnknown;
constexpr Suite kSuites[] = {
    {0x002F, "RSA-AES128CBC-SHA", AnyVersion, Rsa, Cbc, 16, 20},
    {0x0033, "DHE-RSA-AES128CBC-SHA", AnyVersion, Dhe, Cbc, 16, 20},
    {0x0035, "RSA-AES256CBC-SHA", AnyVersion, Rsa, Cbc, 32, 20},
    {0x0039, "DHE-RSA-AES256CBC-SHA", AnyVersion, Dhe, Cbc, 32, 20},
    {0x003C, "RSA-AES128CBC-SHA256", Version12, Rsa, Cbc, 16, 32},
    {0x003D, "RSA-AES256CBC-SHA256", Version12, Rsa, Cbc, 32, 32},
    {0x0067, "DHE-RSA-AES128CBC-SHA256", Version12, Dhe, Cbc, 16, 32},
    {0x006B, "DHE-RSA-AES256CBC-SHA256", Version12, Dhe, Cbc, 32, 32},
    {0x009C, "RSA-AES128GCM-SHA256", Version12, Rsa, Gcm, 16, 32},
    {0x009D, "RSA-AES256GCM-SHA384", Version12, Rsa, Gcm, 32, 48},
    {0x009E, "DHE-RSA-AES128GCM-SHA256", Version12, Dhe, Gcm, 16, 32},
    {0x009F, "DHE-RSA-AES256GCM-SHA384", Version12, Dhe, Gcm, 32, 48},
    {0xC013, "ECDHE-RSA-AES128CBC-SHA", AnyVersion, Ecdhe, Cbc, 16, 20},
    {0xC014, "ECDHE-RSA-AES256CBC-SHA", AnyVersion, Ecdhe, Cbc, 32, 20},
    {0xC027, "ECDHE-RSA-AES128CBC-SHA256", Version12, Ecdhe, Cbc, 16, 32},
    {0xC02F, "ECDHE-RSA-AES128GCM-SHA256", Version12, Ecdhe, Gcm, 16, 32},
    {0xC030, "ECDHE-RSA-AES256GCM-SHA384", Version12, Ecdhe, Gcm, 32, 48},

    {0xC009, "ECDHE-ECDSA-AES128CBC-SHA", AnyVersion, Ecdhe, Cbc, 16, 20, kEcdsa},
    {0xC00A, "ECDHE-ECDSA-AES256CBC-SHA", AnyVersion, Ecdhe, Cbc, 32, 20, kEcdsa},
    {0xC023, "ECDHE-ECDSA-AES128CBC-SHA256", Version12, Ecdhe, Cbc, 16, 32, kEcdsa},
    {0xC024, "ECDHE-ECDSA-AES256CBC-SHA384", Version12, Ecdhe, Cbc, 32, 48, kEcdsa},
    {0xC02B, "ECDHE-ECDSA-AES128GCM-SHA256", Version12, Ecdhe, Gcm, 16, 32, kEcdsa},
    {0xC02C, "ECDHE-ECDSA-AES256GCM-SHA384", Version12, Ecdhe, Gcm, 32, 48, kEcdsa},

    {0x1301, "TLS-AES-128-GCM-SHA256"},
    {0x1302, "TLS-AES-256-GCM-SHA384"},
    {0x1303, "TLS-CHACHA20-POLY1305-SHA256", NameOnly, Rsa, ChaCha20},
    {0x1304, "TLS-AES-128-CCM-SHA256"},
    {0x1305, "TLS-AES-128-CCM-8-SHA256"},
    {0xCCA8, "ECDHE-RSA-CHACHA20-POLY1305-SHA256", NameOnly, Ecdhe, ChaCha20},
    {0xCCA9, "ECDHE-ECDSA-CHACHA20-POLY1305-SHA256", NameOnly, Ecdhe, ChaCha20},
    {0xCCAA, "ECDHE-DHE-CHACHA20-POLY1305-SHA256", NameOnly, Dhe, ChaCha20},
};

}  // namespace

bool Suite::runs_with(uint16_t version) const {
  return use == AnyVersion || (use == Version12 && is_version_12(version));
}

const Suite& find_suite(uint16_t id) {
  const Suite* found = std::ranges::find(kSuites, id, &Suite::id);
  return found != std::end(kSuites) ? *found : kUnknown;
}

crypto::Hash mac_hash(size_t mac_size) {
  if (mac_size == 20) return crypto::Hash::Sha1;
  return mac_size == 48 ? crypto::Hash::Sha384 : crypto::Hash::Sha256;
}

}  // namespace qor::tls
