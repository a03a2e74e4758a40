/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The session keys behind <qor/secure_messages.h>, and its functions without a status. One that
 * lacks an argument does nothing, or returns false.
 */
#ifndef QOR_LOWLEVEL_SECURE_MESSAGE_STEPS_H
#define QOR_LOWLEVEL_SECURE_MESSAGE_STEPS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name nt4h_session_sdm_file_read_enc_key
 * SesSDMFileReadENCKey or SesSDMFileReadMACKey of one tap, from the file-read key.
 * @{
 */
QOR_API void nt4h_session_sdm_file_read_enc_key(uint32_t read_ctr, const uint8_t uid[7],
    const uint8_t key[16], uint8_t session_key[16]);
QOR_API void nt4h_session_sdm_file_read_mac_key(uint32_t read_ctr, const uint8_t uid[7],
    const uint8_t key[16], uint8_t session_key[16]);
/** @} */

/**
 * @name dfl_session_transaction_mac_enc_key
 * SesTMENCKey or SesTMMACKey of one transaction, from the transaction-MAC key.
 * @{
 */
QOR_API void dfl_session_transaction_mac_enc_key(uint32_t tmc, const uint8_t uid[7],
    const uint8_t key[16], uint8_t session_key[16]);
QOR_API void dfl_session_transaction_mac_mac_key(uint32_t tmc, const uint8_t uid[7],
    const uint8_t key[16], uint8_t session_key[16]);
/** @} */

/** As nt4h_decrypt_picc_data(). */
QOR_API void decrypt_picc_data(uint8_t picc_data[16], const uint8_t key[16], uint8_t *picc_tag,
    uint8_t uid[7], uint32_t *read_ctr);

/**
 * As nt4h_check_sdm_mac(): true when the MAC is the tag's.
 *
 * - `data`: `data_len` bytes, read.
 */
QOR_API bool check_sdm_mac(uint32_t read_ctr, const uint8_t uid[7], const uint8_t key[16],
    const uint8_t *data, uint8_t data_len, const uint8_t mac[8]);

/**
 * As nt4h_decrypt_sdm_enc_file_data().
 *
 * - `data`: `data_len` bytes, read and written.
 */
QOR_API void decrypt_sdm_enc_file_data(uint32_t read_ctr, const uint8_t uid[7],
    const uint8_t key[16], uint8_t *data, uint8_t data_len);

/**
 * @name check_debit_value_transaction_mac
 * As dfl_check_credit_value_transaction_mac() and its kin: true when the MAC is the card's.
 *
 * - `tmri`: may be null.
 * - `enc_tmri`: may be null.
 * - `previous_tmri`: may be null.
 * @{
 */
QOR_API bool check_credit_value_transaction_mac(uint8_t file_no, uint32_t value, uint32_t tmc,
    const uint8_t uid[7], const uint8_t key[16], const uint8_t tmri[16], const uint8_t enc_tmri[16],
    const uint8_t tmv[8], uint8_t previous_tmri[16]);
QOR_API bool check_debit_value_transaction_mac(uint8_t file_no, uint32_t value, uint32_t tmc,
    const uint8_t uid[7], const uint8_t key[16], const uint8_t tmri[16], const uint8_t enc_tmri[16],
    const uint8_t tmv[8], uint8_t previous_tmri[16]);
QOR_API bool check_clear_record_transaction_mac(uint8_t file_no, uint32_t tmc, const uint8_t uid[7],
    const uint8_t key[16], const uint8_t tmri[16], const uint8_t enc_tmri[16], const uint8_t tmv[8],
    uint8_t previous_tmri[16]);
/** @} */

/**
 * The same for a record written to a DESFire card (`card_kind` 1) or a DESFire Light card (2).
 *
 * - `data`: `length` bytes, read.
 * - `tmri`: may be null.
 * - `enc_tmri`: may be null.
 * - `previous_tmri`: may be null.
 */
QOR_API bool check_write_record_transaction_mac(uint8_t file_no, uint32_t offset, uint32_t length,
    const uint8_t *data, uint32_t tmc, const uint8_t uid[7], const uint8_t key[16],
    const uint8_t tmri[16], const uint8_t enc_tmri[16], const uint8_t tmv[8],
    uint8_t previous_tmri[16], uint8_t card_kind);

QOR_END_DECLS

#endif
