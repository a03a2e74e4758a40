// The names of the numbered algorithms. An unknown number has the name "".
#pragma once

#include "crypto/curve.hpp"
#include "crypto/hash.hpp"

namespace qor::crypto {

// MD5 has none.
const char* hash_name(uint32_t number);
inline const char* hash_name(Hash hash) { return hash_name(static_cast<uint32_t>(hash)); }

const char* scheme_name(uint32_t number);

const char* curve_name(uint32_t index);
inline const char* curve_name(Curve curve) { return curve_name(static_cast<uint32_t>(curve)); }
// Our name in either case, or one of libcrypto's, such as "P-256".
std::optional<Curve> curve_from_name(const char* name);

uint16_t designator_of(Curve curve);
std::optional<Curve> curve_from_designator(uint16_t designator);

}  // namespace qor::crypto
