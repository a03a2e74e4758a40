/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * X.509 certificates in DER, read in place: the pointers handed out point into the input.
 *
 * A certificate must fill its buffer exactly, or the status is X509_WRONG_LENGTH. A field that is
 * missing or malformed is X509_WRONG_DATA. Version 1 certificates are not supported.
 */
#ifndef QOR_X509_H
#define QOR_X509_H

#include <qor/common.h>
#include <qor/crypto.h>

QOR_BEGIN_DECLS

enum QOR_PUBLIC_KEY_TYPE {
  QOR_PUBLIC_KEY_RSA = 0,
  QOR_PUBLIC_KEY_ECC_NAMED = 1,
  QOR_PUBLIC_KEY_ECC_EXPLICIT = 2,
  QOR_PUBLIC_KEY_UNKNOWN = 3
};

/**
 * Loads the first certificate of a PEM file, or a DER file, as DER. X509_CAN_NOT_OPEN_FILE, or
 * X509_WRONG_LENGTH for a file above 32,768 bytes. A failure leaves null and 0.
 *
 * - `cert`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS X509GetCertFromFile(const char *path, uint8_t **cert, uint32_t *cert_size);

/**
 * Decodes the first certificate in a PEM text. QOR_WRONG_PEM_CERT_FORMAT leaves null and 0.
 *
 * - `pem`: `pem_size` bytes, read.
 * - `cert`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS pemCertToDer(const char *pem, uint32_t pem_size, uint8_t **cert,
    uint32_t *cert_size);

/**
 * Verifies the signature of `cert` with the public key in `issuer`: RSA with PKCS#1 v1.5 or PSS,
 * or ECDSA on a named or explicit curve. Names, dates, key usage and revocation are not checked.
 *
 * Only QOR_OK means that it matches. X509_WRONG_SIGNATURE when it does not, and
 * X509_SIGNATURE_NOT_MATCH_CA_PUBLIC_KEY when it was made with the other type of key. The statuses
 * of X509ParsePubKey() concern the issuer, whose RSA modulus may have from 128 to 2048 bytes (1024
 * to 16384 bits, counted in whole bytes), and the PKCS7_* ones the signature algorithm. RSA-PSS
 * parameters that are left out have their defaults (RFC 4055): SHA-1, MGF1 with SHA-1, and a salt
 * of 20 bytes.
 *
 * - `cert`: `cert_size` bytes, read.
 * - `issuer`: `issuer_size` bytes, read.
 */
QOR_API QOR_STATUS X509VerifyDerCertSignature(const uint8_t *cert, uint32_t cert_size,
    const uint8_t *issuer, uint32_t issuer_size);

/**
 * Describes the public key of a certificate, which must be as long as its own header says.
 * `key_type` is a QOR_PUBLIC_KEY_TYPE.
 *
 * RSA: `key` is the modulus, without a leading zero byte, `key_bits` 8 times its bytes, and `params`
 * the exponent's INTEGER element. ECC: `key` is the point 04 X Y and `key_bits` 8 times the bytes of
 * X; a named curve sets `ecc_curve_index`, and for an explicit one `params` is the element with the
 * domain parameters.
 *
 * Sizes are counted in whole bytes, so a modulus of 2047 bits counts as 2048.
 * X509_UNSUPPORTED_PUBLIC_KEY_SIZE unless a modulus has 128, 160, 192, 248, 256, 384 or 512 bytes
 * (1024, 1280, 1536, 1984, 2048, 3072 or 4096 bits); X509_UNSUPPORTED_ECC_CURVE; X509_UNSUPPORTED_PUBLIC_KEY_TYPE for another algorithm or a
 * compressed point. What does not apply is null, 0, QOR_CURVE_NONE or QOR_PUBLIC_KEY_UNKNOWN.
 */
QOR_API QOR_STATUS X509ParsePubKey(const uint8_t *cert, const uint8_t **key, uint32_t *key_size,
    uint32_t *key_bits, uint32_t *key_type, uint32_t *ecc_curve_index, const uint8_t **params);

/**
 * The value of the RSA exponent that X509ParsePubKey() has found.
 * X509_UNSUPPORTED_PUBLIC_KEY_EXPONENT when it needs more than 32 bits.
 */
QOR_API QOR_STATUS X509GetRSAPubKeyExponent(const uint8_t *integer, uint32_t *exponent);

/**
 * The certificate's version: 3 for X.509 v3.
 *
 * - `cert`: `cert_size` bytes, read.
 */
QOR_API QOR_STATUS X509GetVersion(const uint8_t *cert, uint32_t cert_size, uint8_t *version);

/**
 * @name X509GetTbs
 * A field as a whole element, with its tag and length. A failure leaves null and 0.
 *
 * - `cert`: `cert_size` bytes, read.
 * @{
 */
/* tbsCertificate: the bytes that are signed */
QOR_API QOR_STATUS X509GetTbs(const uint8_t *cert, uint32_t cert_size, const uint8_t **element,
    uint32_t *element_size);
QOR_API QOR_STATUS X509GetSerialNumberSeq(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **element, uint32_t *element_size);
QOR_API QOR_STATUS X509GetIssuerSeq(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **element, uint32_t *element_size);
QOR_API QOR_STATUS X509GetValidityPeriodSeq(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **element, uint32_t *element_size);
QOR_API QOR_STATUS X509GetSubjectSeq(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **element, uint32_t *element_size);
/* the [3] element */
QOR_API QOR_STATUS X509GetExtensionsSeq(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **element, uint32_t *element_size);
/* the one after tbsCertificate */
QOR_API QOR_STATUS X509GetSignatureAlgorithm(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **element, uint32_t *element_size);
/** @} */

/**
 * The bytes of the serial number, without tag and length. A failure leaves null and 0.
 *
 * - `cert`: `cert_size` bytes, read.
 */
QOR_API QOR_STATUS X509GetSerialNumberByteArr(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **serial, uint32_t *serial_size);

/**
 * The bytes of the signature. A failure leaves null and 0.
 *
 * - `cert`: `cert_size` bytes, read.
 */
QOR_API QOR_STATUS X509GetSignature(const uint8_t *cert, uint32_t cert_size,
    const uint8_t **signature, uint32_t *signature_size);

/**
 * Looks an extension up in what X509GetExtensionsSeq() has found. `oid` is a whole OBJECT
 * IDENTIFIER element, and `value` becomes the whole OCTET STRING element. `critical` is 1 or 0.
 * X509_EXTENSION_NOT_FOUND and other failures leave null and zeros.
 *
 * - `extensions`: `extensions_size` bytes, read.
 */
QOR_API QOR_STATUS X509GetExtension(const uint8_t *extensions, uint32_t extensions_size,
    const uint8_t *oid, const uint8_t **value, uint32_t *value_size, uint32_t *critical);

/**
 * @name X509GetSKIFromCert
 * The bytes of the subject or authority key identifier, written on success only.
 * X509_EXTENSION_NOT_FOUND without that extension, X509_WRONG_DATA without any.
 *
 * - `cert`: `cert_size` bytes, read.
 * @{
 */
QOR_API QOR_STATUS X509GetSKIFromCert(const uint8_t *cert, uint32_t cert_size, const uint8_t **id,
    uint32_t *id_size);
QOR_API QOR_STATUS X509GetAKIFromCert(const uint8_t *cert, uint32_t cert_size, const uint8_t **id,
    uint32_t *id_size);
/** @} */

/**
 * @name X509GetSKIFromExtension
 * The same from what X509GetExtensionsSeq() has found.
 *
 * - `extensions`: `extensions_size` bytes, read.
 * @{
 */
QOR_API QOR_STATUS X509GetSKIFromExtension(const uint8_t *extensions, uint32_t extensions_size,
    const uint8_t **id, uint32_t *id_size);
QOR_API QOR_STATUS X509GetAKIFromExtension(const uint8_t *extensions, uint32_t extensions_size,
    const uint8_t **id, uint32_t *id_size);
/** @} */

QOR_END_DECLS

#endif
