// Signature AlgorithmIdentifiers, and the verification that each one asks for.
#pragma once

#include "crypto/signature.hpp"

namespace qor::crypto {

// The values are those of the C API.
enum class SchemeKind : uint8_t { Pkcs1, Pss, Ecdsa };

std::optional<SchemeKind> kind_of_scheme(uint32_t number);

struct SignatureScheme {
  uint32_t number;  // a QOR_SIGNATURE_SCHEME
  SchemeKind kind;
  ByteView pss_parameters;  // the whole element; empty for the other kinds
};

// What a field of RSASSA-PSS-params that is left out means: DER leaves out each field that equals
// its default, but the C API's reader of the parameters alone has always wanted all of them.
enum class Omitted : bool { Refused, Default };

// Both fail with PKCS7_WRONG_DATA or PKCS7_UNSUPPORTED_SIGNATURE_SCHEME.
Result<SignatureScheme> parse_signature_scheme(ByteView algorithm_identifier);
// RSASSA-PSS-params (RFC 8017, A.2.3). The trailer field is not read.
Result<PssParameters> parse_pss_parameters(ByteView der, Omitted omitted);

// Certificates and signed data have their own statuses for the same two refusals.
struct Refusals {
  QOR_STATUS wrong_key_type;
  QOR_STATUS wrong_signature;
};

// Hashes the message and verifies its signature.
Status verify_message(const PublicKey& key, const SignatureScheme& scheme, ByteView message,
                      ByteView signature, Refusals refusals);

}  // namespace qor::crypto
