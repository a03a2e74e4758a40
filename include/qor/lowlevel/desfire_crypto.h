/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The cryptography under the host-side DESFire commands, for building further ones. A function
 * without a result does nothing when it lacks an argument. An `iv` is one block of the key's
 * cipher: 16 bytes for AES and otherwise 8.
 */
#ifndef QOR_LOWLEVEL_DESFIRE_CRYPTO_H
#define QOR_LOWLEVEL_DESFIRE_CRYPTO_H

#include <qor/common.h>
#include <sys/types.h>
#include <qor/lowlevel/desfire_host.h>

QOR_BEGIN_DECLS

/* `direction`: sending XORs the IV in before the cipher, and receiving after it. */
#define QOR_DESFIRE_SEND 0
#define QOR_DESFIRE_RECEIVE 1

/* `operation`. Send and encipher is CBC encryption; receive and decipher is its inverse. */
#define QOR_DESFIRE_ENCIPHER 0
#define QOR_DESFIRE_DECIPHER 1

/** 16 for an AES key, and otherwise 8. */
QOR_API size_t key_block_size(const mifare_desfire_key *key);

/** `length` rounded up to whole blocks. A length of 0 takes one block. */
QOR_API size_t padded_data_length(size_t length, size_t block_size);

/** `length` and a MAC: 4 bytes more for DES and 2K3DES, 8 for 3K3DES and AES. */
QOR_API size_t maced_data_length(const mifare_desfire_key *key, size_t length);

/**
 * `length` and the CRC of the tag's scheme (unless `settings` has QOR_DESFIRE_NO_CRC), rounded up
 * to whole blocks of the session key.
 */
QOR_API size_t enciphered_data_length(const mifare_desfire_tag *tag, size_t length,
    uint32_t settings);

/**
 * @name mifare_cypher_single_block
 * Ciphers one block in place, and moves `iv` on. `block_size` must be that of the key.
 *
 * The _1 form is for a SAM and ignores `direction`: DES is CBC, and the other ciphers take the
 * block alone, without `iv`.
 *
 * - `data`: `block_size` bytes, read and written.
 * - `iv`: `block_size` bytes, read and written.
 * @{
 */
QOR_API void mifare_cypher_single_block(const mifare_desfire_key *key, uint8_t *data, uint8_t *iv,
    uint32_t direction, uint32_t operation, size_t block_size);
QOR_API void mifare_cypher_single_block_1(const mifare_desfire_key *key, uint8_t *data, uint8_t *iv,
    uint32_t direction, uint32_t operation, size_t block_size);
/** @} */

/**
 * @name mifare_cypher_blocks_chained
 * Ciphers the whole blocks of `data` in place; bytes after the last whole block stay as they are.
 * A tag supplies a missing `key` or `iv`, and in the legacy scheme has the IV cleared first.
 *
 * The _1 form chains as mifare_cypher_single_block_1() does, and always enciphers.
 *
 * - `tag`: may be null.
 * - `key`: may be null.
 * - `iv`: at most `16` bytes, read and written; may be null.
 * - `data`: `length` bytes, read and written.
 * @{
 */
QOR_API void mifare_cypher_blocks_chained(mifare_desfire_tag *tag, const mifare_desfire_key *key,
    uint8_t *iv, uint8_t *data, size_t length, uint32_t direction, uint32_t operation);
QOR_API void mifare_cypher_blocks_chained_1(mifare_desfire_tag *tag, const mifare_desfire_key *key,
    uint8_t *iv, uint8_t *data, size_t length, uint32_t direction, uint32_t operation);
/** @} */

/**
 * Derives the key's two CMAC subkeys and keeps them, which saves cmac() from doing so each time.
 */
QOR_API void cmac_generate_subkeys(mifare_desfire_key *key);

/**
 * The CMAC of NIST SP 800-38B, one block long, in both `mac` and `iv`. The standard's CMAC starts
 * from an `iv` of zeros; a DESFire session goes on from the one before.
 *
 * - `iv`: at most `16` bytes, read and written.
 * - `data`: `length` bytes, read.
 * - `mac`: at most `16` bytes, written.
 */
QOR_API void cmac(const mifare_desfire_key *key, uint8_t *iv, const uint8_t *data, size_t length,
    uint8_t *mac);

/**
 * The CRC-32 of IEEE 802.3 without its final inversion, least significant byte first.
 *
 * - `data`: `length` bytes, read.
 */
QOR_API void desfire_crc32(const uint8_t *data, size_t length, uint8_t crc[4]);

/**
 * Writes the desfire_crc32() of `length` bytes right after them.
 *
 * - `data`: `length + 4` bytes, read and written.
 */
QOR_API void desfire_crc32_append(uint8_t *data, size_t length);

/**
 * Moves the first byte to the end.
 *
 * - `data`: `length` bytes, read and written.
 */
QOR_API void rol(uint8_t *data, size_t length);

/**
 * Shifts a big-endian number left by one bit.
 *
 * - `data`: `length` bytes, read and written.
 */
QOR_API void lsl(uint8_t *data, size_t length);

/**
 * A copy to release with free() or VXFree(), or null when memory runs out.
 *
 * - `source`: `length` bytes, read.
 */
QOR_API void *memdup(const uint8_t *source, size_t length);

/**
 * The tag's work buffer, grown to `size` bytes if it is smaller. Null when memory runs out, and
 * then the tag keeps the buffer that it had.
 */
QOR_API void *assert_crypto_buffer_size(mifare_desfire_tag *tag, size_t size);

/**
 * @name mifare_cryto_preprocess_data
 * Protects a command as the tag's session and `settings` (a QOR_DESFIRE mode and flags) ask. Its
 * first `offset` bytes are never enciphered. Returns the bytes to send, with their count in
 * `length`: `data` itself, or the tag's work buffer, which lasts until the tag is next used. An
 * unknown mode gives null and a `length` of -1. Without a session nothing changes.
 *
 * The _1 form is for a SAM, and enciphers with mifare_cypher_blocks_chained_1().
 *
 * - `data`: `length` bytes, read and written.
 * @{
 */
QOR_API void *mifare_cryto_preprocess_data(mifare_desfire_tag *tag, uint8_t *data, ssize_t *length,
    size_t offset, uint32_t settings);
QOR_API void *mifare_cryto_preprocess_data_1(mifare_desfire_tag *tag, uint8_t *data,
    ssize_t *length, size_t offset, uint32_t settings);
/** @} */

/**
 * Checks and deciphers an answer, given as its data, its MAC if it has one, and then its status
 * byte. Returns the data, in `data` or in the tag's work buffer; `length` becomes their count
 * plus 1 for the status. A failed check or an unknown mode gives null and a `length` of -1.
 * Without a session, or for a status byte alone, nothing is checked.
 *
 * - `data`: `length` bytes, read and written.
 */
QOR_API void *mifare_cryto_postprocess_data(mifare_desfire_tag *tag, uint8_t *data, ssize_t *length,
    uint32_t settings);

QOR_END_DECLS

#endif
