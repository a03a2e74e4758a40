/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Where the fields of a certificate or a security object are, and small helpers for DER and PEM.
 * <qor/x509.h> and <qor/security_object.h> give the statuses.
 */
#ifndef QOR_LOWLEVEL_DER_H
#define QOR_LOWLEVEL_DER_H

#include <qor/common.h>
#include <stdio.h>

QOR_BEGIN_DECLS

/**
 * @name X509GetIssuerPos
 * The offset of a field's tag in a certificate, written on success only.
 *
 * - `cert`: `cert_size` bytes, read.
 * @{
 */
QOR_API QOR_STATUS X509GetTbsNodePos(const uint8_t *cert, uint32_t cert_size, uint32_t *position);
QOR_API QOR_STATUS X509GetSerialNumberPos(const uint8_t *cert, uint32_t cert_size,
    uint32_t *position);
QOR_API QOR_STATUS X509GetSignatureAlgFromTBSPos(const uint8_t *cert, uint32_t cert_size,
    uint32_t *position);
QOR_API QOR_STATUS X509GetIssuerPos(const uint8_t *cert, uint32_t cert_size, uint32_t *position);
QOR_API QOR_STATUS X509GetValidityPeriodPos(const uint8_t *cert, uint32_t cert_size,
    uint32_t *position);
QOR_API QOR_STATUS X509GetSubjectPos(const uint8_t *cert, uint32_t cert_size, uint32_t *position);
QOR_API QOR_STATUS X509GetPublicKeyInfoPos(const uint8_t *cert, uint32_t cert_size,
    uint32_t *position);
QOR_API QOR_STATUS X509GetExtensionsPos(const uint8_t *cert, uint32_t cert_size,
    uint32_t *position);
QOR_API QOR_STATUS X509GetSignatureAlgorithmNodePos(const uint8_t *cert, uint32_t cert_size,
    uint32_t *position);
QOR_API QOR_STATUS x509GetSignatureNodePos(const uint8_t *cert, uint32_t cert_size,
    uint32_t *position);
/** @} */

/**
 * @name pkcs7GetSignerIdPos
 * The offset of a field's tag in EF.SOD, written on success only.
 *
 * - `sod`: `sod_size` bytes, read.
 * @{
 */
QOR_API QOR_STATUS pkcs7GetDigestAlgorithmsNodPos(const uint8_t *sod, int32_t sod_size,
    uint32_t *position);
QOR_API QOR_STATUS pkcs7GetEncapContentInfoNodPos(const uint8_t *sod, int32_t sod_size,
    uint32_t *position);
QOR_API QOR_STATUS pkcs7GetLDSSecurityObjectPos(const uint8_t *sod, int32_t sod_size,
    uint32_t *position);
QOR_API QOR_STATUS pkcs7GetSignerInfosNodPos(const uint8_t *sod, int32_t sod_size,
    uint32_t *position);
QOR_API QOR_STATUS pkcs7GetSignerIdPos(const uint8_t *sod, int32_t sod_size, uint32_t *position);
QOR_API QOR_STATUS pkcs7GetSignedAttrsDigestAlgPos(const uint8_t *sod, int32_t sod_size,
    uint32_t *position);
QOR_API QOR_STATUS pkcs7GetSignedAttrsPos(const uint8_t *sod, int32_t sod_size, uint32_t *position);
QOR_API QOR_STATUS pkcs7GetSignatureAlgorithmPos(const uint8_t *sod, int32_t sod_size,
    uint32_t *position);
QOR_API QOR_STATUS pkcs7GetSignaturePos(const uint8_t *sod, int32_t sod_size, uint32_t *position);
/** @} */

/**
 * The same for the certificates. With MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT it is the offset of
 * what stands in their place.
 *
 * - `sod`: `sod_size` bytes, read.
 */
QOR_API QOR_STATUS pkcs7GetCertNodPos(const uint8_t *sod, int32_t sod_size, uint32_t *position);

/**
 * Decodes a BER length field of 1 to 5 bytes; `field_size` says how many. 0x80 reads as 128. A
 * first byte above 0x84 gives false and two zeros.
 */
QOR_API bool getTlvLen(const uint8_t *field, uint8_t *field_size, uint32_t *length);

/**
 * The offset of the first occurrence of a text in bytes. 0xFFFFFFFF when it is absent or empty.
 *
 * - `data`: `size` bytes, read.
 */
QOR_API uint32_t strmempos(const uint8_t *data, uint32_t size, const char *wanted);

/**
 * The same search, for a pointer or null.
 *
 * - `data`: `size` bytes, read.
 */
QOR_API const uint8_t *strmem(const uint8_t *data, uint32_t size, const char *wanted);

/** The size of an open file, which is left at its start. 0 for null or a file that cannot seek. */
QOR_API size_t fsizeof(FILE *file);

/**
 * Upper-cases the ASCII letters of a text in place, up to its terminator or `max_length`
 * characters. Other bytes stay as they are, whatever the locale.
 */
QOR_API void toUpper(char *text, int max_length);

/** Whether this machine stores integers big-endian. */
QOR_API bool _isBigEndian(void);

QOR_END_DECLS

#endif
