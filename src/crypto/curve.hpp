// The named elliptic curves (SEC 2, ANSI X9.62, RFC 5639).
#pragma once

#include <optional>

#include "base/bytes.hpp"

namespace qor::crypto {

// The values are the curve indexes of the C API.
enum class Curve : uint8_t {
  Secp112r1,
  Secp112r2,
  Secp128r1,
  Secp128r2,
  Secp160r1,
  Secp160r2,
  Secp160k1,
  Secp192r1,
  Prime192v2,
  Prime192v3,
  Secp192k1,
  Secp224r1,
  Secp224k1,
  Secp256r1,
  Secp256k1,
  Secp384r1,
  Secp521r1,
  Prime239v1,
  Prime239v2,
  Prime239v3,
  BrainpoolP160r1,
  BrainpoolP192r1,
  BrainpoolP224r1,
  BrainpoolP256r1,
  BrainpoolP320r1,
  BrainpoolP384r1,
  BrainpoolP512r1,
  BrainpoolP160t1,
  BrainpoolP192t1,
  BrainpoolP224t1,
  BrainpoolP256t1,
  BrainpoolP320t1,
  BrainpoolP384t1,
  BrainpoolP512t1,
};

inline constexpr size_t kCurveCount = 34;

constexpr std::optional<Curve> curve_from_number(uint32_t number) {
  if (number >= kCurveCount) return std::nullopt;
  return static_cast<Curve>(number);
}

// From the contents of an OBJECT IDENTIFIER.
std::optional<Curve> curve_from_oid(ByteView oid);

// The name that libcrypto knows the curve by.
const char* backend_curve_name(Curve curve);
// That name, or the one that NIST gives the curve.
std::optional<Curve> curve_from_backend_name(const char* name);

}  // namespace qor::crypto
