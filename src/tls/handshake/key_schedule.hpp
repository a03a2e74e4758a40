// From the premaster secret to the record keys (RFC 5246, 8.1 and 6.3).
#pragma once

#include "tls/context.hpp"
#include "tls/handshake/prf.hpp"

namespace qor::tls {

inline constexpr size_t kMasterSecretSize = 48;

// The PRF of the context's version and suite.
Bytes prf(const Context& context, ByteView secret, const Seed& seed, size_t size);

// Uses up the premaster secret.
Status derive_master_secret(Context& context);
// Prepares both directions with keys from the master secret.
Status expand_keys(Context& context);
// Both steps.
Status derive_keys(Context& context);

// Prepares both directions with the suite's cipher and the traffic keys that the context holds.
Status prepare_ciphers(Context& context);

}  // namespace qor::tls
