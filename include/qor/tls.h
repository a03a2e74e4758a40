/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * One HTTPS GET request over TLS 1.2, with a client certificate from memory or from a GIDS card.
 *
 * The trusted roots, the certificate, its key and the PIN are process-wide and unprotected: calls
 * of these functions must not overlap. The card is the one on the default reader.
 */
#ifndef QOR_TLS_H
#define QOR_TLS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** Where the client certificate comes from. */
enum QOR_TLS_CERTIFICATE_TYPE {
  QOR_TLS_CERTIFICATE_PEM = 0,
  QOR_TLS_CERTIFICATE_GIDS = 2,
  QOR_TLS_CERTIFICATE_NONE = 3 /**< only until one has been set */
};

/**
 * Sets the certificates at which a server's chain may end, from PEM text such as the contents
 * of /etc/ssl/certs/ca-certificates.crt. Until then no server is trusted, and a `size` of 0
 * goes back to that. A text without a certificate is QOR_PARAMETERS_ERROR and changes nothing.
 *
 * - `data`: `size` bytes, read.
 */
QOR_API QOR_STATUS VX_TLS_SetTrustedRoots_PEM(const uint8_t *data, uint32_t size);

/**
 * Sets the client certificate, and wipes the private key that was held.
 *
 * With QOR_TLS_CERTIFICATE_PEM, `data` is PEM text: the client's certificate, then its issuers.
 * With QOR_TLS_CERTIFICATE_GIDS, `data` is not used and the certificate is read from the card,
 * which must be in ISO 14443-4 mode; when that fails, the type is set and no certificate is held.
 *
 * TLS_ERR_UNSUPPORTED_CERTIFICATE_TYPE for another type. From the card:
 * TLS_ERR_UNKNOWN_GIDS_CERTIFICATE_FORMAT, QOR_APDU_TRANSCEIVE_ERROR or the reader's status.
 *
 * - `data`: `size` bytes, read; may be null.
 */
QOR_API QOR_STATUS VX_TLS_SetClientCertificate(int32_t type, const uint8_t *data, uint32_t size);

/**
 * Sets the key of a PEM client certificate: unencrypted RSA of up to 2048 bits, as PKCS #1 or
 * PKCS #8. Set the certificate first, or the status is TLS_ERR_PRIVATE_KEY_CONTEXT_WRONG.
 *
 * - `data`: `size` bytes, read.
 */
QOR_API QOR_STATUS VX_TLS_SetClientX509PrivateKey_PEM(const uint8_t *data, uint32_t size);

/**
 * Sends "GET `path`" to `host`, and gives the raw response: status line, header fields and body,
 * with a 0 byte after it. Release `*response` whenever it is not null: a failed handshake leaves
 * an empty one. `host` is a name or an IPv4 address, which the server's certificate must bear as
 * its common name or as a DNS name.
 *
 * QOR_OK DOES NOT SAY THAT THE RESPONSE IS WHOLE. It is cut to 8191 bytes, and it ends wherever
 * the connection closes between two records, which anyone on the path can bring about. Check it
 * against its Content-Length or its last chunk.
 *
 * `pin` is the card's. It is kept for later requests, which may pass a `pin_length` of 0.
 * Connecting, the handshake and each wait for more of the response time out, after 30 s unless
 * the library was built otherwise. Statuses:
 * - QOR_PARAMETERS_ERROR for a blank or a control character in `host` or `path`;
 * - QOR_MAX_SIZE_EXCEEDED when they and the port's digits are more than 453 bytes;
 * - TLS_ERR_SET_PIN_FOR_GIDS_CERT_ONLY, TLS_ERR_NO_SUCH_HOST;
 * - TLS_CONNECTING_ERROR when connecting or the handshake fails: the request was not sent;
 * - QOR_APDU_SW_TAG | SW when the card will not sign (63Cx: wrong PIN, x tries left);
 * - TLS_ERR_SERVER_UNEXPECTEDLY_CLOSED_CONNECTION for no response, or one that is damaged,
 *   stalls, or is broken off by an alert.
 *
 * - `response`: allocated on success; release it with VXFree().
 * - `pin`: `pin_length` bytes, read.
 */
QOR_API QOR_STATUS VX_TLS_Request(uint8_t **response, uint32_t *response_length, const char *host,
    const char *path, uint16_t port, const uint8_t *pin, uint8_t pin_length);

QOR_END_DECLS

#endif
