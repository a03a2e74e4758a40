/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * What lies under the HTTPS request of <qor/tls.h>: its credentials and its card steps.
 */
#ifndef QOR_LOWLEVEL_TLS_REQUEST_H
#define QOR_LOWLEVEL_TLS_REQUEST_H

#include <qor/common.h>
#include <qor/tls.h>
#include <qor/lowlevel/tls_types.h>

QOR_BEGIN_DECLS

/** One of QOR_TLS_CERTIFICATE_TYPE. */
QOR_API extern int32_t globalCertificateType;

/** The library's own copies, for reading only. The certificate is PEM text, or DER from a card. */
QOR_API extern uint8_t *globalClientCertificate;
QOR_API extern uint64_t globalClientCertificateLen;
QOR_API extern uint8_t *globalClientPrivateKey;
QOR_API extern uint32_t globalClientPrivateKeyLen;
QOR_API extern uint8_t *globalPIN;
QOR_API extern uint32_t globalPINLen;

/** The status of the last signature by the card. Each request starts by clearing it. */
QOR_API extern int32_t tls_qor_status;

/**
 * Writes the context's output queue to a blocking socket and empties it, without raising SIGPIPE.
 * Gives 0, or -1 when the socket fails.
 */
QOR_API int send_pending(int socket, tls_context *context);

/**
 * Inflates the value of a GIDS certificate object: 01 00, the plain size (little-endian, two
 * bytes) and a zlib stream. Gives 1, or 0 unless the stream holds exactly that many bytes.
 *
 * - `value`: `value_length` bytes, read.
 * - `output`: allocated on success; release it with VXFree().
 */
QOR_API int decompress(const uint8_t *value, uint32_t value_length, uint8_t **output,
    uint32_t *output_length);

/**
 * Has the GIDS card on the default reader sign a DigestInfo, with the PIN that is held.
 * `output_length` is the buffer's size going in (256 is enough) and the signature's coming out.
 * A refusal by the card is QOR_APDU_SW_TAG | SW.
 *
 * - `input`: `input_length` bytes, read.
 * - `output`: at most `output_length` bytes, written.
 */
QOR_API QOR_STATUS TLS_Sign_NFC_GIDS(const uint8_t *input, uint32_t input_length, uint8_t *output,
    uint32_t *output_length);

QOR_END_DECLS

#endif
