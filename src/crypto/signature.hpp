// Verifies signatures over a digest that the caller has computed.
//
// Success means that the signature matches. Otherwise the status is CRYPTO_SUBSYS_WRONG_SIGNATURE,
// or CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR when there was nothing to compare: a key of the
// other type, or a digest or signature of the wrong size or form.
#pragma once

#include "crypto/hash.hpp"
#include "crypto/public_key.hpp"

namespace qor::crypto {

// RSASSA-PKCS1-v1_5 (RFC 8017, 8.2). Without a hash, the digest is padded with no DigestInfo.
Status verify_pkcs1(const PublicKey& key, std::optional<Hash> hash, ByteView digest,
                    ByteView signature);

struct PssParameters {
  Hash hash;
  Hash mask_hash;  // of MGF1
  uint32_t salt_size;
};

// RSASSA-PSS (RFC 8017, 8.1).
Status verify_pss(const PublicKey& key, const PssParameters& parameters, ByteView digest,
                  ByteView signature);

// ECDSA, with the signature as the DER SEQUENCE of r and s (ANSI X9.62). Its other BER encodings
// are refused.
Status verify_ecdsa(const PublicKey& key, ByteView digest, ByteView signature);

// ECDSA, with the signature as r and then s, big-endian and equally long.
Status verify_ecdsa_raw(const PublicKey& key, ByteView digest, ByteView signature);

}  // namespace qor::crypto
