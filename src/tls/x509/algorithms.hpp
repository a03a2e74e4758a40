// The algorithm and curve numbers of a tls_certificate.
#pragma once

#include <optional>

#include <qor/lowlevel/tls_types.h>

#include "base/ber.hpp"
#include "crypto/hash.hpp"

namespace qor::tls {

struct Algorithm {
  uint32_t id;
  std::optional<crypto::Hash> hash;
  const char* name;
  ByteView oid;  // the whole element
};

// Null for an unknown id.
const Algorithm* find_algorithm(uint32_t id);
std::optional<crypto::Hash> hash_of_algorithm(uint32_t id);

// Takes the contents of an OBJECT IDENTIFIER, and gives 0 for an unknown one.
uint32_t algorithm_id(ByteView oid);
// Sets the curve from the OBJECT IDENTIFIER that comes next, if one does: 0 for an unknown curve.
void read_curve(ber::Reader& parameters, tls_certificate& into);

// An unknown identifier of the size of those in PKCS #1, such as RSASSA-PSS. A connection that
// meets one ends.
bool is_refused_algorithm(ByteView oid);

}  // namespace qor::tls
