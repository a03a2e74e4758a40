/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Originality signatures: NXP's ECDSA signature over a chip's UID, and its check.
 *
 * A match shows that NXP issued this UID. It does not rule out a device that replays the UID and
 * the signature of a real chip.
 */
#ifndef QOR_ORIGINALITY_H
#define QOR_ORIGINALITY_H

#include <qor/common.h>
#include <qor/card_type.h>

QOR_BEGIN_DECLS

/**
 * NXP's public keys, as uncompressed points in hex: the first three on secp128r1, the others on
 * secp224r1. OriginalityCheck() has no card type for the last.
 */
QOR_API extern const char ul_ev1_publickey_str[67];
QOR_API extern const char ntag21x_publickey_str[67];
QOR_API extern const char classic_ev1_publickey_str[67];
QOR_API extern const char ntag424dna_publickey_str[115];
QOR_API extern const char desfire_ev2_publickey_str[115];
QOR_API extern const char desfire_light_publickey_str[115];
QOR_API extern const char mifare_plus_ev1_publickey_str[115];

/**
 * @name ReadECCSignature
 * Reads a 32-byte signature, with the UID (zeros after it) and the card type to check it by.
 * QOR_BUFFER_OVERFLOW for a signature of another size or a UID above 10 bytes. `uid_length` and
 * `card_type` may be written although the call fails.
 * @{
 */
QOR_API QOR_STATUS ReadECCSignatureHnd(QOR_HANDLE *handle, uint8_t signature[32], uint8_t uid[10],
    uint8_t *uid_length, uint8_t *card_type);
QOR_API QOR_STATUS ReadECCSignatureM(QOR_HANDLE *handle, uint8_t signature[32], uint8_t uid[10],
    uint8_t *uid_length, uint8_t *card_type);
QOR_API QOR_STATUS ReadECCSignature(uint8_t signature[32], uint8_t uid[10], uint8_t *uid_length,
    uint8_t *card_type);
/** @} */

/**
 * @name ReadECCSignatureExt
 * As ReadECCSignature(), for a signature of any size. Known chips have 32 or 56 bytes, but the
 * reader may send up to 244, so `signature` needs room for 244.
 *
 * - `signature`: at most `244` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadECCSignatureExtHnd(QOR_HANDLE *handle, uint8_t *signature,
    uint8_t *signature_length, uint8_t uid[10], uint8_t *uid_length, uint8_t *card_type);
QOR_API QOR_STATUS ReadECCSignatureExtM(QOR_HANDLE *handle, uint8_t *signature,
    uint8_t *signature_length, uint8_t uid[10], uint8_t *uid_length, uint8_t *card_type);
QOR_API QOR_STATUS ReadECCSignatureExt(uint8_t *signature, uint8_t *signature_length,
    uint8_t uid[10], uint8_t *uid_length, uint8_t *card_type);
/** @} */

/**
 * Reads the signature of an NTAG 424 DNA, after authentication with the card's key
 * `card_key_number`. With `key_source` 0 that key is `aes_key`. With 1 it is in the reader at
 * `reader_key_index`, and `aes_key` should be zeros.
 */
QOR_API QOR_STATUS ReadECCSignatureNtagDnaHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t reader_key_index, const uint8_t aes_key[16], uint8_t card_key_number,
    uint8_t signature[56], uint8_t *card_type);

/**
 * The same for a DESFire. With `authenticate` 1, the reader first authenticates with key
 * `key_number` of the application `aid`. `key_type` is 0x00 for AES, 0x10 for 3K3DES, 0x20 for DES
 * and 0x30 for 2K3DES.
 *
 * - `key`: `key_type == 0x10 ? 24 : 16` bytes, read.
 */
QOR_API QOR_STATUS ReadECCSignatureDesfireHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t reader_key_index, const uint8_t *key, uint32_t aid, uint8_t key_number,
    uint8_t authenticate, uint8_t key_type, uint8_t signature[56], uint8_t *card_type);

/**
 * Checks a signature on the host. It has 32 bytes for Ultralight EV1, NTAG 21x and MIFARE Classic
 * EV1, and 56 for NTAG 424 DNA, DESFire EV2 and DESFire Light.
 *
 * QOR_OK when it matches. QOR_NOT_NXP_GENUINE when it does not, and for a UID of zeros, whose
 * signature anyone can make; QOR_PARAMETERS_ERROR for a UID longer than 10 bytes, which no card
 * has and whose signature anyone can make too; QOR_UNSUPPORTED_CARD_TYPE for any other card;
 * QOR_OPEN_SSL_DYNAMIC_LIB_FAILED when the system's libcrypto lacks the curve.
 *
 * - `signature`: at most `56` bytes, read.
 * - `uid`: `uid_length` bytes, read.
 */
QOR_API QOR_STATUS OriginalityCheck(const uint8_t *signature, const uint8_t *uid,
    uint8_t uid_length, uint8_t card_type);

QOR_END_DECLS

#endif
