// The C shapes of the key schedule, the record ciphers and the handshake hash.
#pragma once

#include "tls/handshake/key_schedule.hpp"

namespace qor::tls::api {

void prf(const Context& context, ByteSpan output, ByteView secret, const Seed& seed);
void mix_p_hash(uint32_t hash, size_t hash_size, ByteSpan output, ByteView secret,
                const Seed& seed);
bool compute_keys(Context& context, size_t size);

Status create_ciphers(Context& context, ByteView local_key, ByteView local_iv, ByteView remote_key,
                      ByteView remote_iv);
Status encrypt(Context& context, ByteView input, ByteSpan output);
Status decrypt(Context& context, ByteView input, ByteSpan output);
void release_ciphers(Context& context);
size_t record_mac(Direction& direction, FixedView<kRecordHeaderSize> header, ByteView content,
                  ByteSpan mac);

void ensure_hash(Context& context);
size_t read_hash(const Context& context, ByteSpan output);
size_t end_hash(Context& context, ByteSpan output);
int mac_hash_number(const Context& context);

}  // namespace qor::tls::api
