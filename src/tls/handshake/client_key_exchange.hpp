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

// A server's step, which gives random bytes in place of any sign of bad padding.
Result<Bytes> decrypt_premaster(const Context& context, ByteView encrypted);

// With the context's ephemeral key, which `release` then drops.
Result<Bytes> agree_dh(Context& context, ByteView peer_value, bool release);
Result<Bytes> agree_ecdh(Context& context, ByteView peer_point, bool release);

// A server's step: from the body of a ClientKeyExchange to the keys. Gives the bytes used.
Result<size_t> take_client_exchange(Context& context, ByteView body);

}  // namespace qor::tls
