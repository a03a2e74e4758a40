/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A travel document's security object, EF.SOD, read in place: the pointers handed out point into
 * `sod`. Only the first signer counts.
 *
 * The file must fill its buffer exactly, or the status is MRTD_WRONG_SOD_LENGTH. A field that is
 * missing or malformed is MRTD_WRONG_SOD_DATA, as is a signer named by its key identifier.
 */
#ifndef QOR_SECURITY_OBJECT_H
#define QOR_SECURITY_OBJECT_H

#include <qor/common.h>
#include <qor/crypto.h>

QOR_BEGIN_DECLS

/**
 * Verifies the signature over the signed attributes with the first certificate in the file.
 * PKCS7_WRONG_SIGNATURE, PKCS7_SIG_SCH_NOT_MATCH_CERT_KEY_TYPE,
 * MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT, or an X509_* status about the certificate's key. Plain
 * rsaEncryption is PKCS #1 v1.5 with the signer's digest algorithm (RFC 3370), and is
 * PKCS7_UNSUPPORTED_SIGNATURE_SCHEME unless that is SHA-1 or a SHA-2, as is any other signature
 * algorithm that is not a QOR_SIGNATURE_SCHEME. Plain ecPublicKey is ECDSA with the signer's
 * digest algorithm in the same way, which must be SHA-1, SHA-224, SHA-256, SHA-384 or SHA-512.
 * An RSA modulus may have from 128 to 2048 bytes (1024 to 16384 bits, counted in whole bytes), and
 * RSA-PSS parameters that are left out have their defaults, as in X509VerifyDerCertSignature().
 *
 * This alone does not make a document genuine: the signed digest, the data groups and the
 * certificate's issuer must be checked too. MRTDValidate() does all of it.
 *
 * - `sod`: `sod_size` bytes, read.
 */
QOR_API QOR_STATUS pkcs7VerifySignature(const uint8_t *sod, int32_t sod_size);

/**
 * The Document Signer certificate, followed by any others that the file has. Without one the
 * status is MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT, and `cert` points to where it would stand.
 * Any failure leaves the size 0.
 *
 * - `sod`: `sod_size` bytes, read.
 */
QOR_API QOR_STATUS pkcs7GetCert(const uint8_t *sod, int32_t sod_size, const uint8_t **cert,
    uint32_t *cert_size);

/**
 * The stored hash of data group `group`. MRTD_DATA_GROUOP_INDEX_NOT_EXIST and other failures leave
 * null and 0.
 *
 * - `sod`: `sod_size` bytes, read.
 */
QOR_API QOR_STATUS pkcs7GetDataGroupHash(const uint8_t *sod, int32_t sod_size, uint8_t group,
    const uint8_t **hash, uint32_t *hash_size);

/**
 * @name pkcs7GetDataGroupsHashAlgorithm
 * A QOR_HASH_ALGORITHM. MRTD_UNKNOWN_DIGEST_ALGORITHM and other failures leave QOR_HASH_NONE.
 *
 * - `sod`: `sod_size` bytes, read.
 * @{
 */
/* of the data groups */
QOR_API QOR_STATUS pkcs7GetDataGroupsHashAlgorithm(const uint8_t *sod, int32_t sod_size,
    uint32_t *hash_alg);
/* of pkcs7GetLDSSecurityObjectDigest() */
QOR_API QOR_STATUS pkcs7GetSignedAttrsDigestAlgorithm(const uint8_t *sod, int32_t sod_size,
    uint32_t *hash_alg);
/** @} */

/**
 * The same for the first entry of digestAlgorithms. `reserved` becomes 0.
 *
 * - `sod`: `sod_size` bytes, read.
 */
QOR_API QOR_STATUS pkcs7GetDigestAlgorithms(const uint8_t *sod, int32_t sod_size,
    uint32_t *hash_alg, uint64_t *reserved);

/**
 * The version of the SignerInfo.
 *
 * - `sod`: `sod_size` bytes, read.
 */
QOR_API QOR_STATUS pkcs7GetSignerIdVersion(const uint8_t *sod, int32_t sod_size, uint8_t *version);

/**
 * @name pkcs7GetSignerId
 * A field as a whole element, with its tag and length. A failure leaves null and 0.
 *
 * - `sod`: `sod_size` bytes, read.
 * @{
 */
/* the group hashes: what the signed digest covers */
QOR_API QOR_STATUS pkcs7GetLDSSecurityObject(const uint8_t *sod, int32_t sod_size,
    const uint8_t **element, uint32_t *element_size);
/* the issuer and serial number of the signer */
QOR_API QOR_STATUS pkcs7GetSignerId(const uint8_t *sod, int32_t sod_size, const uint8_t **element,
    uint32_t *element_size);
QOR_API QOR_STATUS pkcs7GetSignedAttrs(const uint8_t *sod, int32_t sod_size,
    const uint8_t **element, uint32_t *element_size);
QOR_API QOR_STATUS pkcs7GetSignatureAlgorithm(const uint8_t *sod, int32_t sod_size,
    const uint8_t **element, uint32_t *element_size);
/** @} */

/**
 * @name pkcs7GetSignature
 * The bytes of a value, without tag and length. A failure leaves null and 0.
 *
 * - `sod`: `sod_size` bytes, read.
 * @{
 */
/* the messageDigest attribute */
QOR_API QOR_STATUS pkcs7GetLDSSecurityObjectDigest(const uint8_t *sod, int32_t sod_size,
    const uint8_t **value, uint32_t *value_size);
QOR_API QOR_STATUS pkcs7GetSignature(const uint8_t *sod, int32_t sod_size, const uint8_t **value,
    uint32_t *value_size);
/** @} */

QOR_END_DECLS

#endif
