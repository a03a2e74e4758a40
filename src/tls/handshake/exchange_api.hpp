// The C shapes of the RSA, DHE and ECDHE steps.
#pragma once

#include "tls/api_buffers.hpp"
#include "tls/handshake/client_key_exchange.hpp"
#include "tls/handshake/signatures.hpp"

namespace qor::tls::api {

int append_rsa_exchange(tls_packet& packet);
int sign(const Context& context, uint32_t hash_id, ByteView data, ByteSpan output,
         uint32_t& length);

// A length of 0 or less marks a number as hexadecimal text.
Status make_dh_key(int size, QOR_TLS_DH_KEY& key, const char* prime, const char* generator,
                   int prime_length, int generator_length);
// Fails, with nothing written, for a number that is missing or does not fit.
Status export_number(const Result<Bytes>& number, ByteSpan output, uint32_t& length);
Status export_key(const crypto::DhKey& key, ByteSpan p, uint32_t& p_length, ByteSpan g,
                  uint32_t& g_length, ByteSpan y, uint32_t& y_length);
size_t parse_dh_number(ByteView bytes, const uint8_t*& value, int& length);

Status create_ecdh_key(Context& context);

}  // namespace qor::tls::api
