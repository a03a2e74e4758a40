// Object identifiers as whole DER elements, and how they are recognised.
#pragma once

#include "apps/crypto/oid_lists.hpp"
#include "base/ber.hpp"
#include "crypto/hash.hpp"

#define QOR_OID_BYTES(...) \
  { 0x06, std::initializer_list<uint8_t>{__VA_ARGS__}.size(), __VA_ARGS__ }

namespace qor::oid {

#define QOR_OID_CONSTANT(name, ...) inline constexpr uint8_t name[] = QOR_OID_BYTES(__VA_ARGS__);
QOR_GENERAL_OIDS(QOR_OID_CONSTANT)
QOR_HASH_OIDS(QOR_OID_CONSTANT)
QOR_SCHEME_OIDS(QOR_OID_CONSTANT)
QOR_CURVE_OIDS(QOR_OID_CONSTANT)

// Takes the next element, which must be this identifier.
Status expect(ber::Reader& reader, ByteView identifier, QOR_STATUS otherwise);

// Takes the next element, an AlgorithmIdentifier. `unknown` unless it names SHA-1 or a SHA-2.
Result<crypto::Hash> read_hash_algorithm(ber::Reader& reader, QOR_STATUS unknown);

std::optional<uint32_t> scheme_number(ByteView identifier);

}  // namespace qor::oid
