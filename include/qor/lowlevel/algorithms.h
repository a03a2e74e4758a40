/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The tables behind the algorithm numbers of <qor/crypto.h>, and signature AlgorithmIdentifiers.
 * Nothing here needs initCryptoSubsys().
 */
#ifndef QOR_LOWLEVEL_ALGORITHMS_H
#define QOR_LOWLEVEL_ALGORITHMS_H

#include <qor/common.h>
#include <qor/crypto.h>

QOR_BEGIN_DECLS

enum QOR_SCHEME_KIND {
  QOR_SCHEME_KIND_RSA_PKCS1 = 0,
  QOR_SCHEME_KIND_RSA_PSS = 1,
  QOR_SCHEME_KIND_ECDSA = 2
};

/** Names and digest sizes in bytes, by QOR_HASH_ALGORITHM. */
QOR_API extern const char *const hash_algs_names[7];
QOR_API extern const uint32_t hash_algs_byte_sizes[7];

/** Names and designators, by curve index. */
QOR_API extern const char *const ecc_curve_names[34];
QOR_API extern const uint16_t ecc_curve_designators[34];

/** Names, by QOR_SIGNATURE_SCHEME. */
QOR_API extern const char *const signature_scheme_names[13];

/** The sizes of RSA modulus that certificates may have: in bits, despite the name. */
QOR_API extern const uint32_t rsa_key_byte_sizes[7];

/** A hash's name, or "" for a number above 6. */
QOR_API const char *getHashName(uint32_t hash_alg);

/** A digest's size in bytes, or 0 for a number above 6. */
QOR_API uint32_t getHashByteSize(uint32_t hash_alg);

/**
 * Whether a modulus of this many bytes is one of the sizes in `rsa_key_byte_sizes`, taken in whole
 * bytes: 128, 160, 192, 248, 256, 384 or 512.
 */
QOR_API bool checkRSAKeySize(uint32_t modulus_size);

/**
 * @name isSignatureSchType_ECDSA
 * Whether a QOR_SIGNATURE_SCHEME is of this kind.
 * @{
 */
QOR_API bool isSignatureSchType_RSA_PKCS1(uint32_t signature_scheme);
QOR_API bool isSignatureSchType_RSA_PSS(uint32_t signature_scheme);
QOR_API bool isSignatureSchType_ECDSA(uint32_t signature_scheme);
/** @} */

/**
 * Recognises a signature AlgorithmIdentifier, which must be as long as its own header says. `kind`
 * is a QOR_SCHEME_KIND. For RSA-PSS, `pss_params` points to the parameters element in the input;
 * otherwise it is null. PKCS7_WRONG_DATA and PKCS7_UNSUPPORTED_SIGNATURE_SCHEME leave
 * QOR_SCHEME_NONE.
 */
QOR_API QOR_STATUS pkcs7ParseDERSignatureScheme(const uint8_t *algorithm,
    uint32_t *signature_scheme, int32_t *kind, const uint8_t **pss_params,
    uint32_t *pss_params_size);

/**
 * Reads RSASSA-PSS-params, in which both hashes and the salt size must be spelled out (else
 * PKCS7_WRONG_DATA), though the verifications take a field that is left out as its default.
 * PKCS7_UNSUPPORTED_SIGNATURE_SCHEME for an unknown hash, or a salt size of more than one byte. A
 * failure leaves QOR_HASH_NONE twice and 0.
 *
 * - `params`: `size` bytes, read.
 */
QOR_API QOR_STATUS pkcs7ParseRsaPSSParams(const uint8_t *params, uint32_t size, uint32_t *hash_alg,
    int32_t *mask_hash_alg, uint32_t *salt_size);

QOR_END_DECLS

#endif
