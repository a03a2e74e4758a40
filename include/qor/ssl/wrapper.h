/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * libqor-ssl: the TLS client over your own socket, under the familiar SSL_* names.
 *
 * These names, and error(), hide those of libssl and of the C library in every program that links
 * this library. That is why they are not in libqor itself: link -lqor-ssl only if you want them.
 *
 * One tls_context serves as both the context and the connection, so all of <qor/lowlevel/tls_*.h>
 * works on it. Negative results are those of QOR_TLS_ERROR, or of the receive or send function.
 */
#ifndef QOR_SSL_WRAPPER_H
#define QOR_SSL_WRAPPER_H

#include <qor/common.h>
#include <qor/lowlevel/tls_types.h>

QOR_BEGIN_DECLS

/** Stand in for recv() and send(). `flags` is always 0. */
typedef int (*QOR_SSL_RECEIVE)(int socket, void *buffer, size_t size, int flags);
typedef int (*QOR_SSL_SEND)(int socket, const void *bytes, size_t count, int flags);

/**
 * @name SSL_library_init
 * These give 1, 0 and 1, and do nothing else.
 * @{
 */
QOR_API int SSL_library_init(void);
QOR_API int SSLv3_client_method(void);
QOR_API int SSLv3_server_method(void);
/** @} */

/**
 * @name EVP_cleanup
 * These do nothing.
 * @{
 */
QOR_API void SSL_load_error_strings(void);
QOR_API void OpenSSL_add_all_algorithms(void);
QOR_API void OpenSSL_add_all_ciphers(void);
QOR_API void OpenSSL_add_all_digests(void);
QOR_API void EVP_cleanup(void);
/** @} */

/** A new TLS 1.2 client, whatever the method. */
QOR_API tls_context *SSL_CTX_new(int method);

/**
 * @name SSL_free
 * Either of these releases it. The socket stays open.
 *
 * - `ssl`: may be null.
 * @{
 */
QOR_API void SSL_free(tls_context *ssl);
QOR_API void SSL_CTX_free(tls_context *ssl);
/** @} */

/**
 * Sets the socket, and gives 1; 0 for a null context.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_set_fd(tls_context *ssl, int socket);

/**
 * Sets functions to use in place of recv() and send(), or null for those, and gives 0.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_set_io(tls_context *ssl, QOR_SSL_RECEIVE receive, QOR_SSL_SEND send);

/**
 * Keeps a pointer for the application, and gives the one before.
 *
 * - `ssl`: may be null.
 */
QOR_API void *SSL_set_userdata(tls_context *ssl, void *data);

/**
 * That pointer, or null.
 *
 * - `ssl`: may be null.
 */
QOR_API void *SSL_userdata(tls_context *ssl);

/**
 * Mode 0 switches the check of the server's chain off. Any other mode sets `check`, or
 * tls_default_verify() if that is null.
 *
 * - `ssl`: may be null.
 */
QOR_API void SSL_CTX_set_verify(tls_context *ssl, int mode, QOR_TLS_CHAIN_CHECK check);

/**
 * Adds the trusted roots in a PEM file, and gives the number now held; -1 for a file that is empty
 * or cannot be read. If there are roots and no chain check, tls_default_verify() becomes it.
 *
 * - `ssl`: may be null.
 * - `path`: may be null.
 */
QOR_API int SSL_CTX_root_ca(tls_context *ssl, const char *path);

/**
 * Gives the first 65535 bytes of a PEM file to tls_load_certificates(); 0 when it cannot be read.
 *
 * - `ssl`: may be null.
 * - `path`: may be null.
 */
QOR_API int SSL_CTX_use_certificate_file(tls_context *ssl, const char *path);

/**
 * The same with tls_load_private_key().
 *
 * - `ssl`: may be null.
 * - `path`: may be null.
 */
QOR_API int SSL_CTX_use_PrivateKey_file(tls_context *ssl, const char *path);

/**
 * 1 when a private key is held. It is not compared with the certificate.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_CTX_check_private_key(tls_context *ssl);

/**
 * Runs the handshake on a blocking socket, and gives 1; -1 when it fails, 0 at a hang-up or a
 * close_notify.
 *
 * WARNING: WITHOUT A CHAIN CHECK, EVERY SERVER IS ACCEPTED. See that SSL_CTX_root_ca() has given a
 * count above 0, and name the host with tls_sni_set(), or a certificate for any host will do.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_connect(tls_context *ssl);

/**
 * Reads until a handshake is complete, and gives 1. The handshake is the client's, so a peer's
 * ClientHello ends it with -1. QOR_TLS_BROKEN at a hang-up or a close_notify.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_accept(tls_context *ssl);

/**
 * Waits for decrypted data, and gives the count copied. 0 once the data before the server's
 * close_notify has been read, or when the connection has closed without one: your protocol must
 * tell whether the data is whole. Nothing that follows a close_notify is read.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_read(tls_context *ssl, void *buffer, uint32_t size);

/**
 * Sends up to 16384 bytes, and gives the count taken. After -1 with EAGAIN or EINTR they have been
 * taken all the same, and go out with the next send: do not write them again.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_write(tls_context *ssl, const void *bytes, uint32_t count);

/**
 * The count of decrypted bytes that SSL_read() can give without waiting.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_pending(tls_context *ssl);

/**
 * 1 when the context is broken, 0 when it is not, and -1 without one, whatever `result` is.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_get_error(tls_context *ssl, int result);

/**
 * Sends a close_notify, after which the context is broken, and gives 0.
 *
 * - `ssl`: may be null.
 */
QOR_API int SSL_shutdown(tls_context *ssl);

/**
 * Prints the text as perror() does, and ends the process with EXIT_FAILURE.
 *
 * - `message`: may be null.
 */
QOR_API void error(const char *message);

/**
 * Sends the output queue, and gives the count sent or the failing result. What a socket would not
 * take because of EAGAIN or EINTR stays queued.
 *
 * - `ssl`: may be null.
 */
QOR_API int _tls_ssl_private_send_pending(int socket, tls_context *ssl);

/**
 * One call of the receive function or of recv(); -1 without a socket.
 *
 * - `ssl`: may be null.
 * - `buffer`: at most `size` bytes, written.
 */
QOR_API int _private_tls_safe_read(tls_context *ssl, uint8_t *buffer, int size);

/**
 * Reads the start of a file, and gives the count; 0 when it cannot be opened.
 *
 * - `path`: may be null.
 * - `buffer`: at most `size` bytes, written.
 */
QOR_API int _private_tls_read_from_file(const char *path, uint8_t *buffer, int size);

QOR_END_DECLS

#endif
