/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The steps of basic access control and secure messaging (ICAO 9303 part 11), for applications
 * that send their own commands to a travel document. Keys are two-key triple DES. A function's
 * input and output may be the same buffer.
 */
#ifndef QOR_LOWLEVEL_BAC_H
#define QOR_LOWLEVEL_BAC_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * The SHA-256 digests (32 bytes) of EF.DG1 and EF.DG2 as they were last read. Each is null until
 * its file has been read, and again after the next authentication. For reading only.
 */
QOR_API extern uint8_t *dg1_last_sha256;
QOR_API extern uint8_t *dg2_last_sha256;

/** Derives a document's access keys from the 24 characters of its proto key. */
QOR_API QOR_STATUS mrtd_bac_mrz_proto_key_to_kenc_kmac(const uint8_t proto_key[24],
    uint8_t kenc[16], uint8_t kmac[16]);

/** Derives an encryption key and a MAC key from a key seed. */
QOR_API QOR_STATUS mrtd_bac_kenc_kmac(const uint8_t seed[16], uint8_t kenc[16], uint8_t kmac[16]);

/** Draws the library's RND.IFD and K.IFD anew. Every authentication does this by itself. */
QOR_API QOR_STATUS mrtd_bac_randomize_rndifd_kifd(void);

/**
 * @name mrtd_bac_cmd_data
 * The data of MUTUAL AUTHENTICATE: E.IFD (32 bytes), and then M.IFD (8 bytes).
 * @{
 */
QOR_API QOR_STATUS mrtd_bac_cmd_data(const uint8_t rnd_ifd[8], const uint8_t k_ifd[16],
    const uint8_t rnd_icc[8], const uint8_t kenc[16], const uint8_t kmac[16], uint8_t data[40]);
QOR_API QOR_STATUS mrtd_bac_eifd_mifd(const uint8_t rnd_ifd[8], const uint8_t k_ifd[16],
    const uint8_t rnd_icc[8], const uint8_t kenc[16], const uint8_t kmac[16], uint8_t data[40]);
/** @} */

/**
 * Decrypts E.ICC, the start of the chip's answer to MUTUAL AUTHENTICATE. When it holds `rnd_ifd`,
 * returns true and gives the chip's RND.ICC and K.ICC. The caller still has to check M.ICC with
 * mrtd_crypto_mac_padding(), and that RND.ICC is the challenge it was sent.
 */
QOR_API bool mrtd_bac_challenge_ok(const uint8_t answer[32], const uint8_t kenc[16],
    const uint8_t rnd_ifd[8], uint8_t rnd_icc[8], uint8_t k_icc[16]);

/** The send sequence counter (SSC) with which a session starts. */
QOR_API uint64_t mrtd_bac_get_ssc(const uint8_t rnd_icc[8], const uint8_t rnd_ifd[8]);

/**
 * Protects a short command APDU. `ssc` is the counter after the caller has added 1 for this
 * command. The result is at most 26 bytes longer, and at most 30 bytes in all for up to 7 bytes
 * of data. The data go into DO'87', or into DO'85' for INS B1. QOR_PARAMETERS_ERROR for a
 * command that is cut short or has too much data.
 *
 * - `command`: `command_length` bytes, read.
 * - `wrapped`: at most `command_length + 26UL` bytes, written.
 */
QOR_API QOR_STATUS mrtd_bac_protected_apdu(const uint8_t *command, uint8_t *wrapped,
    uint32_t command_length, uint32_t *wrapped_length, const uint8_t ks_enc[16],
    const uint8_t ks_mac[16], uint64_t ssc);

/**
 * Checks and decrypts a protected response, which ends in SW1 SW2. `ssc` is the counter after the
 * caller has added 1 for this response. QOR_OK says that the data and the status word are the
 * chip's; it is still for the caller to see whether that word is 90 00.
 *
 * MRTD_SECURE_CHANNEL_SESSION_FAILED for a wrong MAC, or a status word other than the protected
 * one. QOR_PARAMETERS_ERROR for a response that is malformed or not protected. `data_length` is 0
 * after a failure.
 *
 * - `response`: `response_length` bytes, read.
 * - `data`: at most `response_length` bytes, written.
 */
QOR_API QOR_STATUS mrtd_bac_decrypt_response(const uint8_t *response, uint8_t *data,
    uint32_t response_length, uint32_t *data_length, const uint8_t ks_enc[16],
    const uint8_t ks_mac[16], uint64_t ssc);

/**
 * Decodes a BER length of one, two (81 L) or three (82 H L) bytes, and reads no further than it
 * goes. QOR_PARAMETERS_ERROR for any other form.
 *
 * - `field`: at most `3` bytes, read.
 */
QOR_API QOR_STATUS get_ber_tlv_length(const uint8_t *field, uint8_t *field_size, uint32_t *length);

/**
 * The SHA-1 digest of the data.
 *
 * - `data`: `length` bytes, read.
 */
QOR_API QOR_STATUS mrtd_crypto_sha1(const uint8_t *data, uint32_t length, uint8_t digest[20]);

/**
 * @name mrtd_crypto_crypt_des
 * DES or triple DES in CBC mode, with an IV of zeros. A length that is no multiple of 8 is
 * QOR_PARAMETERS_ERROR, which is also printed to standard output.
 *
 * - `input`: `length` bytes, read.
 * - `output`: `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS mrtd_crypto_encrypt_des(const uint8_t *input, uint8_t *output, uint32_t length,
    const uint8_t key[8]);
QOR_API QOR_STATUS mrtd_crypto_decrypt_des(const uint8_t *input, uint8_t *output, uint32_t length,
    const uint8_t key[8]);
QOR_API QOR_STATUS mrtd_crypto_crypt_des(const uint8_t *input, uint8_t *output, uint32_t length,
    const uint8_t key[8], bool encrypting);
QOR_API QOR_STATUS mrtd_crypto_encrypt_3des(const uint8_t *input, uint8_t *output, uint32_t length,
    const uint8_t key[16]);
QOR_API QOR_STATUS mrtd_crypto_decrypt_3des(const uint8_t *input, uint8_t *output, uint32_t length,
    const uint8_t key[16]);
QOR_API QOR_STATUS mrtd_crypto_crypt_3des(const uint8_t *input, uint8_t *output, uint32_t length,
    const uint8_t key[16], bool encrypting);
/** @} */

/**
 * Gives each byte odd parity by means of its lowest bit. `with_parity` receives
 * length + length / 8, which is not the number of bytes written.
 *
 * - `input`: `length` bytes, read.
 * - `output`: `length` bytes, written.
 */
QOR_API QOR_STATUS mrtd_crypto_fix_parity(const uint8_t *input, uint8_t *output, uint32_t length,
    uint32_t *with_parity);

/**
 * Appends 0x80, and zeros up to a multiple of 8 bytes (ISO/IEC 9797-1 padding method 2).
 *
 * - `input`: `length` bytes, read.
 * - `output`: `length / 8 * 8 + 8UL` bytes, written.
 */
QOR_API QOR_STATUS mrtd_crypto_padding(const uint8_t *input, uint8_t *output, uint32_t length,
    uint32_t *padded_length);

/**
 * Takes that padding off. Input that does not end in it gives a length of 0.
 *
 * - `input`: `length` bytes, read.
 * - `output`: at most `length` bytes, written.
 */
QOR_API QOR_STATUS mrtd_crypto_padding_remove(const uint8_t *input, uint8_t *output,
    uint32_t length, uint32_t *unpadded_length);

/**
 * The retail MAC (ISO/IEC 9797-1 algorithm 3) of a padded message. QOR_PARAMETERS_ERROR unless
 * its length is a multiple of 8.
 *
 * - `message`: `length` bytes, read.
 */
QOR_API QOR_STATUS mrtd_crypto_mac(const uint8_t *message, uint8_t mac[8], uint32_t length,
    const uint8_t key[16]);

/**
 * The same for a message of any length, which is padded first.
 *
 * - `message`: `length` bytes, read.
 */
QOR_API QOR_STATUS mrtd_crypto_mac_padding(const uint8_t *message, uint8_t mac[8], uint32_t length,
    const uint8_t key[16]);

/** Returns 0, for a little-endian host. */
QOR_API int endianness(void);

QOR_END_DECLS

#endif
