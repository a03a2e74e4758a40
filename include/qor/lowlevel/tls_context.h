/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A TLS 1.2 connection and its records. A context does no input or output of its own: feed it
 * with tls_consume_stream(), and after every call send what tls_get_write_buffer() has.
 */
#ifndef QOR_LOWLEVEL_TLS_CONTEXT_H
#define QOR_LOWLEVEL_TLS_CONTEXT_H

#include <qor/common.h>
#include <qor/lowlevel/tls_types.h>

QOR_BEGIN_DECLS

/** A new context. Only version 0x0303 can complete a handshake. */
QOR_API tls_context *tls_create_context(uint16_t version);

/**
 * Releases a context, and wipes its secrets.
 *
 * - `context`: may be null.
 */
QOR_API void tls_destroy_context(tls_context *context);

/**
 * Forgets the connection with its unread data, the server name, and our certificates and keys. The
 * roots, the protocol list and the queues of bytes in and out stay, and a broken context stays
 * broken.
 */
QOR_API void _private_tls_reset_context(tls_context *context);

/**
 * Whether a copy of the traffic keys is kept from the next key expansion on. Off wipes the copy.
 */
QOR_API void tls_make_exportable(tls_context *context, uint8_t on);

/** 1 once the handshake is complete, 0 during one, and -1 for a broken context. */
QOR_API int tls_established(const tls_context *context);

/** 1 for a null context, and for one that has failed or been closed. */
QOR_API int tls_is_broken(const tls_context *context);

/** 1 when we have proved our certificate to the server, and the context is not broken. */
QOR_API int tls_client_verified(const tls_context *context);

/** The number of the last alert from the server; 0 also when there was none. */
QOR_API int tls_remote_error(const tls_context *context);

/**
 * 1 once the server's close_notify has come, and -1 without a context. Nothing after it is parsed.
 */
QOR_API int qor_tls_closed_by_server(const tls_context *context);

/** The bytes received that do not make a whole record yet. */
QOR_API int tls_pending(const tls_context *context);

/**
 * No connection is handed to the kernel: QOR_TLS_NOT_SUPPORTED for an established context that
 * has exported its keys, and -1 for any other.
 */
QOR_API int tls_make_ktls(const tls_context *context, int socket);

/**
 * Always QOR_TLS_NOT_SUPPORTED.
 *
 * - `context`: may be null.
 */
QOR_API int tls_unmake_ktls(const tls_context *context, int socket);

/**
 * Takes bytes from the server, and gives the size of the records that they completed. Any failure
 * breaks the context, and may leave an alert to send. What follows the server's close_notify, in
 * the same call or a later one, is dropped unread. A NULL `check` ACCEPTS EVERY SERVER.
 *
 * - `bytes`: `count` bytes, read; may be null.
 */
QOR_API int tls_consume_stream(tls_context *context, const uint8_t *bytes, int count,
    QOR_TLS_CHAIN_CHECK check);

/**
 * Takes the one record that `bytes` starts with, and gives its size; 0 when it is not all there,
 * and after the server's close_notify.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int tls_parse_message(tls_context *context, const uint8_t *bytes, int count,
    QOR_TLS_CHAIN_CHECK check);

/**
 * Moves decrypted data out of the context, and gives the count; 0 when there is none.
 *
 * - `buffer`: at most `size` bytes, written.
 */
QOR_API int tls_read(tls_context *context, uint8_t *buffer, uint32_t size);

/** The count of decrypted bytes that tls_read() has to give. */
QOR_API int qor_tls_readable(const tls_context *context);

/** Drops the decrypted data. */
QOR_API void tls_read_clear(tls_context *context);

/**
 * Adds to the decrypted data, and gives `count`.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int _private_tls_write_app_data(tls_context *context, const uint8_t *bytes, uint32_t count);

/**
 * Queues up to 16384 bytes as one record, and gives the count taken. QOR_TLS_UNEXPECTED unless
 * the context is established; -1 for no bytes.
 *
 * - `bytes`: `count` bytes, read; may be null.
 */
QOR_API int tls_write(tls_context *context, const uint8_t *bytes, uint32_t count);

/** Queues an alert. A fatal one breaks the context. */
QOR_API void tls_alert(tls_context *context, uint8_t fatal, uint8_t description);

/** Queues a close_notify and breaks the context, unless it is broken already. */
QOR_API void tls_close_notify(tls_context *context);

/**
 * The output queue, good until the context is next changed; null when there is nothing to send.
 * After a record has failed its check, fetch the alert at once: the queue is withheld when a
 * random time of 0 to 4 whole seconds has passed without a fetch.
 */
QOR_API const uint8_t *tls_get_write_buffer(tls_context *context, uint32_t *length);

/** The same for the one record that starts at `offset` in the queue. */
QOR_API const uint8_t *tls_get_message(tls_context *context, uint32_t *length, uint32_t offset);

/** Empties the output queue, once it has been sent. */
QOR_API void tls_buffer_clear(tls_context *context);

/** Drops the first `count` bytes of the output queue, when only they have been sent. */
QOR_API void qor_tls_buffer_drop(tls_context *context, uint32_t count);

/** The place where libqor-ssl keeps its record for this context. It starts out null. */
QOR_API void **qor_tls_wrapper_slot(tls_context *context);

/**
 * A packet with a record header, to append the content to and finish with tls_packet_update().
 *
 * - `context`: may be null.
 */
QOR_API tls_packet *tls_create_packet(tls_context *context, uint8_t content_type, uint16_t version,
    int size_hint);

/**
 * A packet with a handshake header. The caller writes the length into bytes 1 to 3.
 *
 * - `context`: may be null.
 */
QOR_API tls_packet *tls_create_packet_alt(tls_context *context, uint8_t handshake_type);

/**
 * Releases a packet that is not going to be queued.
 *
 * - `packet`: may be null.
 */
QOR_API void tls_destroy_packet(tls_packet *packet);

/**
 * Gives the packet's new length; 0 for no bytes, and -1 for a broken packet.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int tls_packet_append(tls_packet *packet, const uint8_t *bytes, uint32_t count);

/**
 * @name tls_packet_uint8
 * Appends a big-endian number, and gives the packet's new length.
 * @{
 */
QOR_API int tls_packet_uint8(tls_packet *packet, uint8_t value);
QOR_API int tls_packet_uint16(tls_packet *packet, uint16_t value);
QOR_API int tls_packet_uint24(tls_packet *packet, uint32_t value);
QOR_API int tls_packet_uint32(tls_packet *packet, uint32_t value);
/** @} */

/**
 * Finishes a record of up to 16384 bytes: writes its length and, with a context, hashes handshake
 * content and protects it. Queue records in the order in which they were finished.
 */
QOR_API void tls_packet_update(tls_packet *packet);

/**
 * Moves a finished packet to its context's output queue and gives its size. The packet is gone
 * afterwards, also after a failure.
 *
 * - `packet`: may be null.
 */
QOR_API int _private_tls_write_packet(tls_packet *packet);

/**
 * A finished record of 1 to 16384 bytes of application data. Unlike tls_write(), it does not wait
 * for the handshake.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API tls_packet *tls_build_message(tls_context *context, const uint8_t *bytes, uint32_t count);

/** A finished alert record. A fatal one breaks the context. */
QOR_API tls_packet *tls_build_alert(tls_context *context, uint8_t fatal, uint8_t description);

/**
 * Fills the buffer with bytes that are fit for keys, and gives 1.
 *
 * - `buffer`: `count` bytes, written.
 */
QOR_API int tls_random(uint8_t *buffer, int count);

/** A random number below `limit`; any 32 bits for a `limit` of 0. */
QOR_API uint32_t _private_tls_random_int(uint32_t limit);

/** Sleeps. */
QOR_API void _private_tls_sleep(uint32_t microseconds);

/**
 * With a context, draws the time by which its queue must be fetched (see tls_get_write_buffer()).
 * Without one, sleeps for a random time below the limit.
 *
 * - `context`: may be null.
 */
QOR_API void _private_random_sleep(tls_context *context, uint32_t limit_microseconds);

QOR_END_DECLS

#endif
