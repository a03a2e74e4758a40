/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Certificates and private keys as the TLS client reads them, and its check of a server's chain.
 *
 * The checks give 0 or the number of an alert: 42 bad_certificate, 45 certificate_expired or
 * 46 certificate_unknown. Revocation, extended key usage and name constraints are not checked.
 */
#ifndef QOR_LOWLEVEL_TLS_CERTIFICATES_H
#define QOR_LOWLEVEL_TLS_CERTIFICATES_H

#include <qor/common.h>
#include <qor/lowlevel/tls_types.h>

QOR_BEGIN_DECLS

/**
 * Adds client certificates: PEM text with the client's own first or, when `pem` is 0, one in DER.
 * Only X.509 v1 and v3 certificates are taken. Gives the number now held.
 *
 * - `bytes`: `length` bytes, read.
 */
QOR_API int tls_load_certificates(tls_context *context, int pem, const uint8_t *bytes, int length);

/**
 * Takes the first unencrypted PKCS #1, PKCS #8 or SEC 1 key in PEM text. Gives 1, or 0 for none.
 *
 * - `pem`: `length` bytes, read.
 */
QOR_API int tls_load_private_key(tls_context *context, const uint8_t *pem, int length);

/** 1 when the context holds a private key. */
QOR_API int qor_tls_has_private_key(const tls_context *context);

/**
 * Adds trusted roots from PEM text, and gives the number now held.
 *
 * - `pem`: `length` bytes, read.
 */
QOR_API int tls_load_root_certificates(tls_context *context, const uint8_t *pem, int length);

/** Drops the roots, the private keys and the server's chain, and gives 0. */
QOR_API int tls_clear_certificates(tls_context *context);

/**
 * The whole check, for tls_consume_stream(): dates, links, the context's server name IF ONE IS
 * SET, and a trusted root. Gives QOR_TLS_ACCEPT or an alert: 43 when the leaf or an authority
 * below the root is, by its key usage or extended key usage, not meant for a TLS server.
 * What the server sends beyond the first certificate that a trusted root has issued is left out.
 *
 * - `context`: may be null.
 */
QOR_API int tls_default_verify(tls_context *context, tls_certificate **chain, int count);

/**
 * Whether the certificate is valid now: 0, 45, or 46 without dates.
 *
 * - `certificate`: may be null.
 */
QOR_API int tls_certificate_is_valid(const tls_certificate *certificate);

/**
 * Whether a name in a certificate stands for the host: 0 or 42. Case does not matter. "*.D" stands
 * for D with any one label in front, and for D itself, when D has two labels or more.
 *
 * - `name`: may be null.
 * - `host`: may be null.
 */
QOR_API int tls_certificate_valid_subject_name(const char *name, const char *host);

/**
 * The same for the certificate's common name and DNS names, of which one must match.
 *
 * - `host`: may be null.
 */
QOR_API int tls_certificate_valid_subject(const tls_certificate *certificate, const char *host);

/** 1 when the issuer's key has signed the certificate. Nothing else is checked. */
QOR_API int tls_certificate_verify_signature(const tls_certificate *certificate,
    const tls_certificate *issuer);

/**
 * 0 when each certificate is valid now and is signed by the next, not with MD5, and each issuer is
 * a CA whose path length allows it. Otherwise 42.
 */
QOR_API int tls_certificate_chain_is_valid(tls_certificate **chain, int count);

/**
 * 0 when one of the context's roots has issued one of the certificates, by the same rules. A
 * self-signed certificate among the roots is trusted for itself even if it is no CA.
 */
QOR_API int tls_certificate_chain_is_valid_root(const tls_context *context, tls_certificate **chain,
    int count);

/** An empty certificate. */
QOR_API tls_certificate *tls_create_certificate(void);

/**
 * Releases a certificate, and wipes its fields.
 *
 * - `certificate`: may be null.
 */
QOR_API void tls_destroy_certificate(tls_certificate *certificate);

/**
 * A new certificate from DER or, with a negative `mode`, a private key. What cannot be read stays
 * empty. A PKCS #1 algorithm that we lack, such as RSASSA-PSS, breaks the context.
 *
 * - `context`: may be null.
 * - `der`: `length` bytes, read.
 */
QOR_API tls_certificate *asn1_parse(tls_context *context, const uint8_t *der, int length, int mode);

/**
 * The same into an empty certificate. Gives 1 when it was read whole.
 *
 * - `context`: may be null.
 * - `der`: `length` bytes, read.
 */
QOR_API int _private_asn1_parse(tls_context *context, tls_certificate *certificate,
    const uint8_t *der, int length, int mode);

/**
 * Describes a certificate for people, or SHOWS A PRIVATE KEY. The text is cut to the buffer.
 *
 * - `buffer`: at most `size` bytes, written.
 */
QOR_API char *tls_certificate_to_string(const tls_certificate *certificate, char *buffer, int size);

/**
 * Sets a text field of a certificate. No bytes, or a 0 among them, make it null.
 *
 * - `value`: `length` bytes, read.
 */
QOR_API void tls_certificate_set_copy(char **field, const uint8_t *value, int length);

/**
 * Sets a date field from a UTCTime (1950 to 2049) or a GeneralizedTime. Others make it null.
 *
 * - `value`: `length` bytes, read.
 */
QOR_API void tls_certificate_set_copy_date(char **field, const uint8_t *value, int length);

/**
 * @name tls_certificate_set_key
 * Set the public key, signature, exponent, serial number and private key. The first two lose a
 * leading 0 byte when their length is odd.
 *
 * - `value`: `length` bytes, read.
 * @{
 */
QOR_API void tls_certificate_set_key(tls_certificate *certificate, const uint8_t *value,
    int length);
QOR_API void tls_certificate_set_sign_key(tls_certificate *certificate, const uint8_t *value,
    int length);
QOR_API void tls_certificate_set_exponent(tls_certificate *certificate, const uint8_t *value,
    int length);
QOR_API void tls_certificate_set_serial(tls_certificate *certificate, const uint8_t *value,
    int length);
QOR_API void tls_certificate_set_priv(tls_certificate *certificate, const uint8_t *value,
    int length);
/** @} */

/**
 * Sets an algorithm field from the contents of an OBJECT IDENTIFIER, and breaks the context as
 * asn1_parse() does.
 *
 * - `context`: may be null.
 * - `value`: `length` bytes, read.
 */
QOR_API void tls_certificate_set_algorithm(tls_context *context, uint32_t *field,
    const uint8_t *value, int length);

/**
 * The digest that a signature algorithm calls for, or null. Release it with VXFree().
 *
 * - `data`: `length` bytes, read.
 */
QOR_API uint8_t *_private_tls_compute_hash(uint32_t algorithm, const uint8_t *data,
    uint32_t length);

/** The size of that digest, or 0. */
QOR_API int _private_tls_hash_len(uint32_t algorithm);

/**
 * The bytes of a PEM block, counted from 0 whatever the labels; null when there is none. Release
 * them with VXFree().
 *
 * - `pem`: `length` bytes, read.
 */
QOR_API uint8_t *tls_pem_decode(const uint8_t *pem, uint32_t length, int index,
    uint32_t *der_length);

/**
 * Decodes Base64, passing over whatever is not a digit of it, and gives the bytes written.
 *
 * - `digits`: `length` bytes, read.
 * - `output`: at most `(size_t)length * 3 / 4` bytes, written.
 */
QOR_API int _private_b64_decode(const uint8_t *digits, int length, uint8_t *output);

/** Packs four 6-bit values into three bytes. */
QOR_API void _private_b64_decodeblock(const uint8_t values[4], uint8_t bytes[3]);

/**
 * Decodes a DER length of up to four bytes, and tells how many bytes it took. Both are 0 when it
 * is cut or malformed.
 *
 * - `bytes`: `available` bytes, read.
 */
QOR_API uint32_t asn1_get_len(const uint8_t *bytes, int available, uint32_t *header_size);

/**
 * 1 when two identifiers agree in their first `length` bytes.
 *
 * - `oid`: `length` bytes, read.
 * - `other`: `length` bytes, read.
 */
QOR_API int _is_oid(const uint8_t *oid, const uint8_t *other, int length);

/**
 * 1 when two identifiers agree as far as the shorter one goes.
 *
 * - `oid`: `length` bytes, read.
 * - `other`: `other_length` bytes, read.
 */
QOR_API int _is_oid2(const uint8_t *oid, const uint8_t *other, int length, int other_length);

/**
 * 1 when two identifiers are the same.
 *
 * - `oid`: `length` bytes, read.
 * - `other`: `other_length` bytes, read.
 */
QOR_API int _private_is_oid(const uint8_t *oid, const uint8_t *other, int length, int other_length);

/**
 * 1 when the element at `path` is the one at `prefix`, or lies inside it. A path is a list of
 * child numbers, counted from 1, that ends in a 0.
 */
QOR_API int _is_field(const uint32_t *path, const uint32_t *prefix);

/** Does nothing. */
QOR_API void print_index(const uint32_t *path);

QOR_END_DECLS

#endif
