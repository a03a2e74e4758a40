/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Hashing and signature verification, and the numbers by which the API names algorithms.
 *
 * Hashing and verifying give CRYPTO_SUBSYS_NOT_INITIALIZED until initCryptoSubsys() has run.
 * Opening a reader runs it.
 */
#ifndef QOR_CRYPTO_H
#define QOR_CRYPTO_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The values of a `hash_alg`. */
enum QOR_HASH_ALGORITHM {
  QOR_HASH_SHA1 = 0,
  QOR_HASH_SHA256 = 1,
  QOR_HASH_SHA384 = 2,
  QOR_HASH_SHA512 = 3,
  QOR_HASH_SHA224 = 4,
  QOR_HASH_SHA512_224 = 5,
  QOR_HASH_SHA512_256 = 6,
  QOR_HASH_NONE = 7, /**< as a result: not recognised */
  QOR_HASH_MD5 = 7   /**< as an argument, for DigitalSignatureVerifyHash() only */
};

/** The values of a `signature_scheme`. The RSA ones before PSS are PKCS#1 v1.5. */
enum QOR_SIGNATURE_SCHEME {
  QOR_SCHEME_RSA_SHA1 = 0,
  QOR_SCHEME_RSA_SHA256 = 1,
  QOR_SCHEME_RSA_SHA384 = 2,
  QOR_SCHEME_RSA_SHA512 = 3,
  QOR_SCHEME_RSA_SHA224 = 4,
  QOR_SCHEME_RSA_SHA512_224 = 5,
  QOR_SCHEME_RSA_SHA512_256 = 6,
  QOR_SCHEME_RSA_PSS = 7,
  QOR_SCHEME_ECDSA_SHA1 = 8,
  QOR_SCHEME_ECDSA_SHA256 = 9,
  QOR_SCHEME_ECDSA_SHA384 = 10,
  QOR_SCHEME_ECDSA_SHA512 = 11,
  QOR_SCHEME_ECDSA_SHA224 = 12,
  QOR_SCHEME_NONE = 13
};

/**
 * An `ecc_curve_index` is 0 to 33, or this:
 *
 *      0 secp112r1    7 secp192r1   14 secp256k1         21 brainpoolP192r1  28 brainpoolP192t1
 *      1 secp112r2    8 prime192v2  15 secp384r1         22 brainpoolP224r1  29 brainpoolP224t1
 *      2 secp128r1    9 prime192v3  16 secp521r1         23 brainpoolP256r1  30 brainpoolP256t1
 *      3 secp128r2   10 secp192k1   17 prime239v1        24 brainpoolP320r1  31 brainpoolP320t1
 *      4 secp160r1   11 secp224r1   18 prime239v2        25 brainpoolP384r1  32 brainpoolP384t1
 *      5 secp160r2   12 secp224k1   19 prime239v3        26 brainpoolP512r1  33 brainpoolP512t1
 *      6 secp160k1   13 secp256r1   20 brainpoolP160r1   27 brainpoolP160t1
 */
#define QOR_CURVE_NONE 34

/** The most that VXGetHash() and VXGetHashToHeap() take, in bytes. */
#define QOR_MAX_HASH_INPUT 0x8000

enum QOR_SIGNATURE_KEY_KIND { QOR_SIGNATURE_KEY_RSA = 0, QOR_SIGNATURE_KEY_ECC = 1 };

enum QOR_RSA_PADDING {
  QOR_RSA_PADDING_PKCS1_BARE = 0, /**< PKCS#1 v1.5 around the digest alone, with no DigestInfo */
  QOR_RSA_PADDING_PKCS1 = 1,
  QOR_RSA_PADDING_PSS = 2 /**< with MGF1 over the digest's own algorithm */
};

enum QOR_CURVE_KIND {
  QOR_CURVE_BY_INDEX = 0,
  QOR_CURVE_BY_NAME = 1,
  QOR_CURVE_EXPLICIT = 2 /**< not supported here; certificates may have such keys */
};

/** The curve of an ECC key. */
typedef struct QOR_ECC_CURVE {
  uint32_t kind;        /**< a QOR_CURVE_KIND */
  uint32_t index;       /**< for QOR_CURVE_BY_INDEX */
  const char *name;     /**< for QOR_CURVE_BY_NAME: at most 30 characters, such as "secp256r1" */
  const void *reserved; /**< not read */
} QOR_ECC_CURVE;

/** Makes hashing and verification ready. Any thread may call it, any number of times. */
QOR_API void initCryptoSubsys(void);

/** QOR_OK (0) once initCryptoSubsys() has succeeded, else CRYPTO_SUBSYS_NOT_INITIALIZED. */
QOR_API QOR_STATUS isCryptoSubsysInitialized(void);

/** A constant text such as "SHA-256". It is "" for a number above 6, and before initialisation. */
QOR_API const char *VXGetHashName(uint32_t hash_alg);

/**
 * The size of a digest in bytes. A number above 6 gives 0 and
 * CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM.
 */
QOR_API QOR_STATUS VXGetHashOutputByteLength(uint32_t hash_alg, uint32_t *digest_size);

/** A constant text such as "brainpoolP256r1", or "" for an index above 33. */
QOR_API const char *VXGetEccCurveName(uint32_t ecc_curve_index);

/** A constant text such as "ECDSA with SHA256", or "" for a number above 12. */
QOR_API const char *VXGetSignatureSchemeName(uint32_t signature_scheme);

/**
 * A curve's designator. Bits 0 to 3 code the field size (0 to 10 for 112, 128, 160, 192, 224, 256,
 * 384, 521, 239, 320 and 512 bits), bits 6 and 7 the variant (k1; r1 or v1; r2 or v2; v3 or t1),
 * and bit 8 marks Brainpool. An index above 33 gives 0xFFFF and CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE.
 */
QOR_API QOR_STATUS VXGetECCCurveDesignator(uint32_t ecc_curve_index, uint16_t *designator);

/** The index for a designator, or QOR_CURVE_NONE and CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE. */
QOR_API QOR_STATUS VXGetECCCurveIndex(uint16_t designator, uint32_t *ecc_curve_index);

/**
 * Hashes up to QOR_MAX_HASH_INPUT bytes; more is CRYPTO_SUBSYS_MAX_HASH_INPUT_EXCEEDED.
 * CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM for a number above 6, and
 * CRYPTO_SUBSYS_WRONG_HASH_OUTPUT_LENGTH unless `digest_size` is exactly the algorithm's.
 *
 * - `data`: `size` bytes, read.
 * - `digest`: `digest_size` bytes, written.
 */
QOR_API QOR_STATUS VXGetHash(uint32_t hash_alg, const uint8_t *data, uint32_t size, uint8_t *digest,
    uint32_t digest_size);

/**
 * VXGetHash() into a new buffer.
 *
 * - `data`: `size` bytes, read.
 * - `digest`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS VXGetHashToHeap(uint32_t hash_alg, const uint8_t *data, uint32_t size,
    uint8_t **digest, uint32_t *digest_size);

/**
 * Starts a hash of any amount of data. The process has one such hash, which all threads share.
 * A number above 6 is CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM and leaves the current hash as it is.
 */
QOR_API QOR_STATUS VXHashInitChunked(uint32_t hash_alg);

/**
 * Adds data to that hash. CRYPTO_SUBSYS_HASHING_ERROR if none was ever started.
 *
 * - `data`: `size` bytes, read.
 */
QOR_API QOR_STATUS VXHashUpdateChunked(const uint8_t *data, uint32_t size);

/**
 * The digest of all the data since VXHashInitChunked(). CRYPTO_SUBSYS_HASHING_ERROR if no hash was
 * ever started, CRYPTO_SUBSYS_WRONG_HASH_OUTPUT_LENGTH unless `digest_size` is the algorithm's.
 *
 * - `digest`: `digest_size` bytes, written.
 */
QOR_API QOR_STATUS VXHashFinishChunked(uint8_t *digest, uint32_t digest_size);

/**
 * VXHashFinishChunked() into a new buffer. A failure leaves null and 0.
 *
 * - `digest`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS VXHashFinishChunkedToHeap(uint8_t **digest, uint32_t *digest_size);

/**
 * Verifies a signature over a digest. Only QOR_OK means that it matches.
 *
 * QOR_SIGNATURE_KEY_RSA: `key` is the modulus and `key_params` the exponent, both big-endian;
 * `padding` is a QOR_RSA_PADDING. For PSS, `signature_params` is the salt size as a uint32_t.
 *
 * QOR_SIGNATURE_KEY_ECC: `key` is the point 04 X Y, `key_params` is a QOR_ECC_CURVE, and the
 * signature is the DER SEQUENCE of r and s. `padding` and `signature_params` are not used.
 *
 * CRYPTO_SUBSYS_WRONG_SIGNATURE when it does not match, and
 * CRYPTO_SUBSYS_SIGNATURE_VERIFICATION_ERROR when the digest or the signature has the wrong size
 * or form. CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE or a CRYPTO_SUBSYS_INVALID_* names any other argument.
 *
 * - `digest`: `digest_size` bytes, read.
 * - `signature`: `signature_size` bytes, read.
 * - `key`: `key_size` bytes, read.
 */
QOR_API QOR_STATUS DigitalSignatureVerifyHash(uint32_t hash_alg, uint32_t padding,
    uint32_t key_kind, const uint8_t *digest, uint32_t digest_size, const uint8_t *signature,
    uint32_t signature_size, const void *signature_params, uint32_t signature_params_size,
    const uint8_t *key, uint32_t key_size, const void *key_params, uint32_t key_params_size);

QOR_END_DECLS

#endif
