// ClientKeyExchange (RFC 5246, 7.4.7; RFC 8422, 5.7).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

inline constexpr size_t kRsaPremasterSize = 48;

// Uses up our ephemeral key, and prepares the record keys.
Result<Bytes> client_key_exchange(Context& context);

// Draws the premaster secret of an RSA suite, and gives the message body that carries it.
Result<Bytes> rsa_key_exchange(Context& context);

// To the RSA key of the peer's first certificate.
Result<Bytes> encrypt_to_peer(const Context& context, ByteView data);

}  // namespace qor::tls
