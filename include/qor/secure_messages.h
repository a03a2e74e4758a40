/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Checks what a card has signed: the secure dynamic messages of an NTAG 424 DNA, and the
 * transaction MACs of DESFire and DESFire Light. These functions need no reader, and any number of
 * threads may call them at once.
 */
#ifndef QOR_SECURE_MESSAGES_H
#define QOR_SECURE_MESSAGES_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The MAC is not the card's: the message, the key, the UID or the counter is wrong. */
#define QOR_MAC_MISMATCH 0xCA

/**
 * Deciphers the PICC data of a message in place, with the file's meta-read key, and gives the UID
 * and the read counter in it; 0 for one that is not mirrored. A wrong key gives QOR_OK and
 * nonsense, so trust neither before nt4h_check_sdm_mac() has passed.
 */
QOR_API QOR_STATUS nt4h_decrypt_picc_data(uint8_t picc_data[16], const uint8_t key[16],
    uint8_t *picc_tag, uint8_t uid[7], uint32_t *read_ctr);

/**
 * QOR_OK when `mac` is the tag's MAC, under its file-read key, of the file's bytes from the MAC
 * input offset up to the MAC; otherwise QOR_MAC_MISMATCH. A copy of a genuine message passes too:
 * accept each `read_ctr` of a tag only once, and in rising order.
 *
 * - `data`: `data_len` bytes, read.
 */
QOR_API QOR_STATUS nt4h_check_sdm_mac(uint32_t read_ctr, const uint8_t uid[7],
    const uint8_t key[16], const uint8_t *data, uint8_t data_len, const uint8_t mac[8]);

/**
 * Deciphers the encrypted file data of a message in place, with the file-read key. A wrong key
 * gives QOR_OK and nonsense. QOR_PARAMETERS_ERROR unless `data_len` is a multiple of 16.
 *
 * - `data`: `data_len` bytes, read and written.
 */
QOR_API QOR_STATUS nt4h_decrypt_sdm_enc_file_data(uint32_t read_ctr, const uint8_t uid[7],
    const uint8_t key[16], uint8_t *data, uint8_t data_len);

/**
 * @name dfl_check_debit_value_transaction_mac
 * QOR_OK when `tmv` is the card's MAC of a transaction of this one command, under the
 * transaction-MAC key `key` and with the counter `tmc`; otherwise QOR_MAC_MISMATCH.
 *
 * If the transaction committed a reader ID, pass it as `tmri` and the card's answer to that as
 * `enc_tmri`. On success `previous_tmri` then gets the reader ID of the transaction before.
 *
 * - `tmri`: may be null.
 * - `enc_tmri`: may be null.
 * - `previous_tmri`: may be null.
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS dfl_check_credit_value_transaction_mac(uint8_t file_no, uint32_t value,
    uint32_t tmc, const uint8_t uid[7], const uint8_t key[16], const uint8_t tmri[16],
    const uint8_t enc_tmri[16], const uint8_t tmv[8], uint8_t previous_tmri[16]);
QOR_API QOR_STATUS dfl_check_debit_value_transaction_mac(uint8_t file_no, uint32_t value,
    uint32_t tmc, const uint8_t uid[7], const uint8_t key[16], const uint8_t tmri[16],
    const uint8_t enc_tmri[16], const uint8_t tmv[8], uint8_t previous_tmri[16]);
QOR_API QOR_STATUS desfire_check_clear_record_transaction_mac(uint8_t file_no, uint32_t tmc,
    const uint8_t uid[7], const uint8_t key[16], const uint8_t tmri[16], const uint8_t enc_tmri[16],
    const uint8_t tmv[8], uint8_t previous_tmri[16]);
QOR_API QOR_STATUS desfire_check_write_record_transaction_mac(uint8_t file_no, uint32_t offset,
    uint32_t length, const uint8_t *data, uint32_t tmc, const uint8_t uid[7], const uint8_t key[16],
    const uint8_t tmri[16], const uint8_t enc_tmri[16], const uint8_t tmv[8],
    uint8_t previous_tmri[16]);
QOR_API QOR_STATUS dfl_check_write_record_transaction_mac(uint8_t file_no, uint32_t offset,
    uint32_t length, const uint8_t *data, uint32_t tmc, const uint8_t uid[7], const uint8_t key[16],
    const uint8_t tmri[16], const uint8_t enc_tmri[16], const uint8_t tmv[8],
    uint8_t previous_tmri[16]);
/** @} */

QOR_END_DECLS

#endif
