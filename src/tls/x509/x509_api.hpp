// The C shapes of the certificate functions.
#pragma once

#include "tls/x509/chain.hpp"
#include "tls/x509/host_name.hpp"
#include "tls/x509/loading.hpp"
#include "tls/x509/pem.hpp"

namespace qor::tls::api {

// 0, or the alert's number.
inline int verdict(std::optional<Alert> problem) { return problem ? wire(*problem) : 0; }
// For checks that know only pass or fail: each failure becomes the same alert.
inline int verdict(bool good) { return good ? 0 : wire(Alert::BadCertificate); }

inline Chain chain_of(tls_certificate* const* chain, int count) {
  // The sign is tested before the cast, since -1 would become a huge size. A null chain counts as
  // empty whatever its count.
  return {chain, chain && count > 0 ? static_cast<size_t>(count) : 0};
}

bool parse_into(Context* context, tls_certificate& certificate, ByteView der, int mode);
tls_certificate* parse(Context* context, ByteView der, int mode);
uint32_t read_length(ByteView bytes, uint32_t& header_size);
// Each path ends in a 0.
bool is_within(const uint32_t* path, const uint32_t* prefix);
// True if one is a prefix of the other, in either order, so an empty view matches everything.
bool starts_alike(ByteView a, ByteView b);

// The index counts from 0 over blocks of every label.
uint8_t* decode_pem(ByteView text, int index, uint32_t& length);
void decode_group(FixedView<4> values, std::span<uint8_t, 3> bytes);

void set_algorithm(Context* context, uint32_t& field, ByteView oid);
uint8_t* compute_hash(uint32_t algorithm, ByteView data);
// 0 for an algorithm without a known hash.
size_t hash_size(uint32_t algorithm);
// Returns the start of the buffer, and writes nothing if that is empty.
char* describe(const tls_certificate& certificate, std::span<char> buffer);

int clear_certificates(Context& context);
bool has_private_key(const Context& context);

}  // namespace qor::tls::api
