/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The client's TLS 1.2 handshake. tls_client_connect() starts it and tls_consume_stream() runs
 * it; the builders and parsers are its single steps.
 */
#ifndef QOR_LOWLEVEL_TLS_HANDSHAKE_H
#define QOR_LOWLEVEL_TLS_HANDSHAKE_H

#include <qor/common.h>
#include <qor/lowlevel/tls_types.h>

QOR_BEGIN_DECLS

/** Queues the ClientHello, and gives its size. QOR_TLS_UNEXPECTED for a broken context. */
QOR_API int tls_client_connect(tls_context *context);

/**
 * Before the handshake, sets the name to ask the server for, and gives 1. tls_default_verify()
 * checks the server's certificate against it. A null or empty name clears it, and gives 0.
 *
 * - `name`: may be null.
 */
QOR_API int tls_sni_set(tls_context *context, const char *name);

/** The server name, or null. */
QOR_API const char *tls_sni(const tls_context *context);

/**
 * Adds an application protocol of 1 to 255 bytes to offer (RFC 7301), and gives 0. While none has
 * been added, "http/1.1" is offered.
 */
QOR_API int tls_add_alpn(tls_context *context, const char *name);

/**
 * 1 when this protocol has been added.
 *
 * - `name`: `length` bytes, read.
 */
QOR_API int tls_alpn_contains(const tls_context *context, const char *name, uint8_t length);

/** The one that the server chose from the protocols added, or null. */
QOR_API const char *tls_alpn(const tls_context *context);

/** The name of the suite in use, or "UNKNOWN". */
QOR_API const char *tls_cipher_name(const tls_context *context);

/** The key exchange of the suite in use: 0 for RSA, 1 for DHE, 2 for ECDHE. */
QOR_API int tls_cipher_is_ephemeral(const tls_context *context);

/** 1 when the suite in use is one for ECDSA certificates. */
QOR_API int tls_is_ecdsa(const tls_context *context);

/** 1 when the context would accept this suite from a server. */
QOR_API int tls_cipher_supported(const tls_context *context, uint16_t suite);

/** 1 when the suite is supported and gives forward secrecy. */
QOR_API int tls_cipher_is_fs(const tls_context *context, uint16_t suite);

/**
 * From a ClientHello's suites, the first with forward secrecy, else the first that is supported,
 * else QOR_TLS_INSECURE. `fallback` tells whether TLS_FALLBACK_SCSV is among them.
 *
 * - `list`: `count` bytes, read.
 * - `fallback`: may be null.
 */
QOR_API int tls_choose_cipher(const tls_context *context, const uint8_t *list, int count,
    int *fallback);

/**
 * @name tls_build_done
 * ClientHello, Finished and ServerHelloDone, each as a finished record for
 * _private_tls_write_packet(). Null when it cannot be made.
 * @{
 */
QOR_API tls_packet *tls_build_hello(tls_context *context);
QOR_API tls_packet *tls_build_finished(tls_context *context);
QOR_API tls_packet *tls_build_done(tls_context *context);
/** @} */

/**
 * @name tls_build_certificate
 * Our Certificate and ClientKeyExchange: a finished record or, with `bare`, the message alone,
 * which is in neither the hash nor the transcript yet. The key exchange prepares the record keys.
 * @{
 */
QOR_API tls_packet *tls_build_certificate(tls_context *context, uint8_t bare);
QOR_API tls_packet *tls_build_client_key_exchange(tls_context *context, uint8_t bare);
/** @} */

/**
 * The bare CertificateVerify: the transcript, signed with the context's RSA key of up to 2048 bits
 * or, without one, on the GIDS card if that holds the process's client certificate.
 */
QOR_API tls_packet *tls_build_certificate_verify(tls_context *context);

/** The ChangeCipherSpec record. Later records use the prepared keys; null when there are none. */
QOR_API tls_packet *tls_build_change_cipher_spec(tls_context *context);

/**
 * Adds to the transcript that the CertificateVerify signs.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API void tls_packet_update_tbs(tls_context *context, const uint8_t *bytes, uint32_t count);

/** Draws a session id of 32 bytes. */
QOR_API void _private_tls_set_session_id(tls_context *context);

/**
 * Takes the content of a handshake record, and queues what it calls for. Gives `count`; 0 when a
 * message goes on in the next record, and 1 when the server has started a renegotiation.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int tls_parse_payload(tls_context *context, const uint8_t *bytes, int count,
    QOR_TLS_CHAIN_CHECK check);

/**
 * @name tls_parse_hello
 * Each takes one message from the server, starting after its type byte, and gives the bytes used,
 * or 0 when it is not whole. They do not hash it or judge a chain. They queue a fatal alert only
 * for a ServerHello whose renegotiation_info does not match, and for key-exchange parameters with
 * which no secret can be agreed. ServerHello and Finished are QOR_TLS_UNEXPECTED out of turn, and
 * move the state on.
 *
 * - `bytes`: `count` bytes, read.
 * @{
 */
QOR_API int tls_parse_hello(tls_context *context, const uint8_t *bytes, int count);
QOR_API int tls_parse_certificate(tls_context *context, const uint8_t *bytes, int count);
QOR_API int tls_parse_server_key_exchange(tls_context *context, const uint8_t *bytes, int count);
QOR_API int tls_parse_server_hello_done(tls_context *context, const uint8_t *bytes, int count);
QOR_API int tls_parse_finished(tls_context *context, const uint8_t *bytes, int count);
/** @} */

/**
 * The same for a peer's CertificateVerify. tls_client_verified() then tells whether the key of the
 * peer's first certificate has signed the transcript.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int tls_parse_verify(tls_context *context, const uint8_t *bytes, int count);

/**
 * Splits a signature block, and gives the bytes used. `signature` points into `bytes`.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int _private_tls_parse_signature(const uint8_t *bytes, int count, int *hash, int *algorithm,
    const uint8_t **signature, int *signature_length);

QOR_END_DECLS

#endif
