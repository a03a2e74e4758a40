/*
 * Defines the exported identifier arrays and tables, and finds hashes and signature schemes by
 * their identifiers. The index at which an identifier stands in its list is the algorithm's
 * number, so reordering a list changes what the look-ups return. Comparisons take the whole
 * element, tag and length included.
 */
#include "apps/crypto/oids.hpp"

#include <qor/lowlevel/oids.h>

#define QOR_OID_EXPORT(name, ...) const uint8_t oid_##name[] = QOR_OID_BYTES(__VA_ARGS__);
QOR_GENERAL_OIDS(QOR_OID_EXPORT)
QOR_HASH_OIDS(QOR_OID_EXPORT)
QOR_SCHEME_OIDS(QOR_OID_EXPORT)
QOR_CURVE_OIDS(QOR_OID_EXPORT)
QOR_BINARY_CURVE_OIDS(QOR_OID_EXPORT)

#define QOR_OID_ENTRY(name, ...) qor::oid::name,
const uint8_t* const oids[] = {QOR_GENERAL_OIDS(QOR_OID_ENTRY)};
// The entries point to the qor::oid constants, not to the oid_ arrays above, so identifiers must
// be compared by content, not by address.
const uint8_t* const oids_hash_algs[] = {QOR_HASH_OIDS(QOR_OID_ENTRY)};
const uint8_t* const oids_signature_schemes[] = {QOR_SCHEME_OIDS(QOR_OID_ENTRY)};
const uint8_t* const oids_ecc_curves[] = {QOR_CURVE_OIDS(QOR_OID_ENTRY)};

namespace qor::oid {
namespace {

constexpr ByteView kHashes[] = {QOR_HASH_OIDS(QOR_OID_ENTRY)};
constexpr ByteView kSchemes[] = {QOR_SCHEME_OIDS(QOR_OID_ENTRY)};

std::optional<uint32_t> index_in(std::span<const ByteView> table, ByteView identifier) {
  for (uint32_t i = 0; i < table.size(); ++i) {
    if (equal(table[i], identifier)) return i;
  }
  return std::nullopt;
}

}  // namespace

Status expect(ber::Reader& reader, ByteView identifier, QOR_STATUS otherwise) {
  const auto element = reader.optional(ber::kOid);
  if (!element || !equal(element->whole, identifier)) return fail(otherwise);
  return {};
}

// Parameters after the identifier are not looked at. `unknown` is for an identifier outside the
// list; an element that cannot be read keeps the reader's status.
Result<crypto::Hash> read_hash_algorithm(ber::Reader& reader, QOR_STATUS unknown) {
  QOR_TRY(algorithm, reader.enter(ber::kSequence));
  QOR_TRY(identifier, algorithm.expect(ber::kOid));
  const auto number = index_in(kHashes, identifier.whole);
  if (!number) return fail(unknown);
  return static_cast<crypto::Hash>(*number);
}

std::optional<uint32_t> scheme_number(ByteView identifier) {
  return index_in(kSchemes, identifier);
}

}  // namespace qor::oid
