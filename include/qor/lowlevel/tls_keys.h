/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The cryptography under the TLS handshake: key exchange, key schedule and handshake hash.
 * "Local" is the client's side and "remote" the server's. Numbers are unsigned and big-endian.
 */
#ifndef QOR_LOWLEVEL_TLS_KEYS_H
#define QOR_LOWLEVEL_TLS_KEYS_H

#include <qor/common.h>
#include <qor/lowlevel/tls_types.h>

QOR_BEGIN_DECLS

/** Loads the cryptographic algorithms. The handshake does so by itself. */
QOR_API void tls_init(void);

/** The size of its AES key in bytes; 0 without a suite. */
QOR_API int _private_tls_key_length(const tls_context *context);

/** The size of its record MAC or, for a GCM suite, of its hash; 0 without a suite. */
QOR_API uint32_t _private_tls_mac_length(const tls_context *context);

/** Its kind of cipher: 0 for CBC, 1 for GCM, 2 for ChaCha20-Poly1305. */
QOR_API int _private_tls_is_aead(const tls_context *context);

/** The hash of that size, as an algorithm number: 0 SHA-1, 1 SHA-256, 2 SHA-384; -1 without one. */
QOR_API int _private_tls_get_hash_idx(const tls_context *context);

/**
 * The PRF of the context's version and suite. An empty secret leaves the output alone.
 *
 * - `output`: `length` bytes, written.
 * - `secret`: `secret_length` bytes, read.
 * - `label`: `label_length` bytes, read.
 * - `seed`: `seed_length` bytes, read.
 * - `seed2`: `seed2_length` bytes, read; may be null.
 */
QOR_API void _private_tls_prf(const tls_context *context, uint8_t *output, uint32_t length,
    const uint8_t *secret, uint32_t secret_length, const uint8_t *label, uint32_t label_length,
    const uint8_t *seed, uint32_t seed_length, const uint8_t *seed2, uint32_t seed2_length);

/**
 * XORs one P_hash stream into the output. `hash` is an algorithm number (0 SHA-1, 1 SHA-256,
 * 2 SHA-384, 7 MD5); nothing happens unless `hash_size` is the size of its digest.
 *
 * - `output`: `length` bytes, read and written.
 * - `secret`: `secret_length` bytes, read.
 * - `label`: `label_length` bytes, read.
 * - `seed`: `seed_length` bytes, read.
 * - `seed2`: `seed2_length` bytes, read; may be null.
 */
QOR_API void _private_tls_prf_helper(uint32_t hash, uint32_t hash_size, uint8_t *output,
    uint32_t length, const uint8_t *secret, uint32_t secret_length, const uint8_t *label,
    uint32_t label_length, const uint8_t *seed, uint32_t seed_length, const uint8_t *seed2,
    uint32_t seed2_length);

/**
 * Turns the premaster secret into the master secret, whose `size` is 48, and expands that into the
 * record keys. Gives 1 when the master secret was made.
 */
QOR_API int _private_tls_compute_key(tls_context *context, uint32_t size);

/**
 * Prepares the record keys from the master secret, and gives 1. Each direction takes its keys into
 * use with its ChangeCipherSpec.
 */
QOR_API int _private_tls_expand_key(tls_context *context);

/**
 * Prepares the suite's cipher with these AES keys, and gives 0. Only CBC needs the IVs. MAC keys
 * and GCM nonces stay those of the last key expansion, or zeros.
 *
 * - `local_key`: `key_length` bytes, read.
 * - `local_iv`: may be null.
 * - `remote_key`: `key_length` bytes, read.
 * - `remote_iv`: may be null.
 */
QOR_API int _private_tls_crypto_create(tls_context *context, int key_length,
    const uint8_t *local_key, const uint8_t local_iv[16], const uint8_t *remote_key,
    const uint8_t remote_iv[16]);

/**
 * @name _private_tls_crypto_encrypt
 * CBC on whole blocks with the newest local (encrypt) or remote (decrypt) key, chained on from the
 * last use. Gives 0; with any other cipher -1, and an output of zeros.
 *
 * - `input`: `length` bytes, read.
 * - `output`: `length` bytes, written.
 * @{
 */
QOR_API int _private_tls_crypto_encrypt(tls_context *context, const uint8_t *input, uint8_t *output,
    uint32_t length);
QOR_API int _private_tls_crypto_decrypt(tls_context *context, const uint8_t *input, uint8_t *output,
    uint32_t length);
/** @} */

/** Releases both directions' ciphers. No application data passes without them. */
QOR_API void _private_tls_crypto_done(tls_context *context);

/**
 * The MAC of the next record in a CBC suite, in the local direction or else the remote one. Gives
 * `mac_length`, or 0 when that is not the suite's.
 *
 * - `content`: `content_length` bytes, read.
 * - `mac`: `mac_length` bytes, written.
 */
QOR_API uint32_t _private_tls_hmac_message(uint8_t local, tls_context *context,
    const uint8_t header[5], const uint8_t *content, uint16_t content_length, uint8_t *mac,
    uint32_t mac_length);

/** Starts the handshake hash afresh. */
QOR_API void _private_tls_create_hash(tls_context *context);

/** Starts the handshake hash unless it is running. */
QOR_API void _private_tls_ensure_hash(tls_context *context);

/**
 * Adds to the handshake hash, and starts it if need be. Versions before 1.2 keep none.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API void _private_tls_update_hash(tls_context *context, const uint8_t *bytes, uint32_t count);

/**
 * The digest so far, in the suite's hash. Gives its size: 32 or 48, or 0 when none is running.
 *
 * - `output`: at most `48` bytes, written.
 */
QOR_API int _private_tls_get_hash(const tls_context *context, uint8_t *output);

/**
 * The same, and the hash stops.
 *
 * - `output`: at most `48` bytes, written; may be null.
 */
QOR_API int _private_tls_done_hash(tls_context *context, uint8_t *output);

/** Drops the handshake hash. */
QOR_API void _private_tls_destroy_hash(tls_context *context);

/**
 * Draws a premaster secret, makes the keys from it, and appends the rest of an RSA
 * ClientKeyExchange after its type byte. Gives the size of the message's body.
 */
QOR_API int _private_tls_build_random(tls_packet *packet);

/**
 * Encrypts to the server's key (PKCS #1 v1.5). Release the result with VXFree().
 *
 * - `data`: `length` bytes, read.
 */
QOR_API uint8_t *_private_tls_encrypt_rsa(const tls_context *context, const uint8_t *data,
    uint32_t length, uint32_t *result_length);

/**
 * Decrypts a premaster secret with the context's key. Anything but 48 bytes that start with the
 * context's version gives random ones that do (RFC 5246, 7.4.7.1). Release it with VXFree().
 *
 * - `data`: `length` bytes, read.
 */
QOR_API uint8_t *_private_tls_decrypt_rsa(const tls_context *context, const uint8_t *data,
    uint32_t length, uint32_t *result_length);

/**
 * Hashes and signs with the context's RSA key. `hash` is 1 MD5, 2 SHA-1, 4 SHA-256, 5 SHA-384,
 * 6 SHA-512, or 255 for MD5 and SHA-1 together. `output_length` is the buffer's size going in.
 * Gives 1; 0 when signing fails or the buffer is short; -1 without a key or for another hash.
 *
 * - `data`: `length` bytes, read.
 * - `output`: at most `output_length` bytes, written.
 */
QOR_API int _private_tls_sign_rsa(const tls_context *context, uint32_t hash, const uint8_t *data,
    uint32_t length, uint8_t *output, uint32_t *output_length);

/**
 * 1 when the server's key has signed the data, with a `hash` as above other than 255.
 *
 * - `signature`: `signature_length` bytes, read.
 * - `data`: `length` bytes, read.
 */
QOR_API int _private_tls_verify_rsa(const tls_context *context, uint32_t hash,
    const uint8_t *signature, uint32_t signature_length, const uint8_t *data, uint32_t length);

/** Gives the context an empty DH key in place of any other. It lasts until the context drops it. */
QOR_API QOR_TLS_DH_KEY *_private_tls_dhe_create(tls_context *context);

/** Drops the context's DH key. */
QOR_API void _private_tls_dhe_free(tls_context *context);

/**
 * Makes a key whose private value has `size` bytes, in a group of up to 8192 bits, and gives 0. A
 * number whose length is 0 or less is 0-terminated hexadecimal text. A failure empties the key.
 */
QOR_API int _private_tls_dh_make_key(int size, QOR_TLS_DH_KEY *key, const char *p, const char *g,
    int p_length, int g_length);

/** Wipes and empties a key. */
QOR_API void _private_tls_dh_clear_key(QOR_TLS_DH_KEY *key);

/**
 * The public value. `y_length` is the buffer's size going in. Gives 0, or -1 when it is short.
 *
 * - `y`: at most `y_length` bytes, written.
 */
QOR_API int _private_tls_dh_export_Y(uint8_t *y, uint32_t *y_length, const QOR_TLS_DH_KEY *key);

/**
 * The same for the prime, the generator and the public value.
 *
 * - `p`: at most `p_length` bytes, written.
 * - `g`: at most `g_length` bytes, written.
 * - `y`: at most `y_length` bytes, written.
 */
QOR_API int _private_tls_dh_export_pqY(uint8_t *p, uint32_t *p_length, uint8_t *g,
    uint32_t *g_length, uint8_t *y, uint32_t *y_length, const QOR_TLS_DH_KEY *key);

/**
 * The secret shared with a peer's public value, without leading zeros. `secret_length` is the
 * buffer's size going in. Gives 0, or -1 for a short buffer or a value outside 2 to p - 2.
 *
 * - `peer`: `peer_length` bytes, read.
 * - `secret`: at most `secret_length` bytes, written.
 */
QOR_API int _private_tls_dh_shared_secret(const QOR_TLS_DH_KEY *key, const uint8_t *peer,
    uint32_t peer_length, uint8_t *secret, uint32_t *secret_length);

/**
 * The same with the context's key, which `release` then drops. Release the result with VXFree().
 *
 * - `peer`: `peer_length` bytes, read.
 */
QOR_API uint8_t *_private_tls_decrypt_dhe(tls_context *context, const uint8_t *peer,
    uint32_t peer_length, uint32_t *result_length, int release);

/**
 * Finds a number behind its 2-byte length, and gives the bytes used; 0 when it is empty or cut.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int _private_tls_parse_dh(const uint8_t *bytes, int count, const uint8_t **value,
    int *value_length);

/** Gives the context a fresh key on the server's curve, or else on P-256, and gives 0. */
QOR_API int _private_tls_ecc_dhe_create(tls_context *context);

/** Drops the context's EC key. */
QOR_API void _private_tls_ecc_dhe_free(tls_context *context);

/**
 * The secret that the context's key, which `release` then drops, shares with a peer's point. Null
 * for a point that is not on the curve. Release the result with VXFree().
 *
 * - `point`: `length` bytes, read.
 */
QOR_API uint8_t *_private_tls_decrypt_ecc_dhe(tls_context *context, const uint8_t *point,
    uint32_t length, uint32_t *result_length, int release);

/**
 * Takes the body of a peer's ClientKeyExchange with the context's own key, makes the master secret
 * from it, and gives the bytes used.
 *
 * - `bytes`: `count` bytes, read.
 */
QOR_API int _private_tls_parse_random(tls_context *context, const uint8_t *bytes, int count);

QOR_END_DECLS

#endif
