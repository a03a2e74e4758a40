/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * File settings of NTAG 424 DNA and DESFire Light. Keys are chosen as in <qor/ntag424.h>.
 *
 * A communication mode is 0 for plain, 1 for MACed and 3 for enciphered; `curr_comm` is the one
 * that the file has now. An access right is the number of a card key, 0xE for free access or 0xF
 * for none. Offsets count from the start of the file, and have 24 bits.
 */
#ifndef QOR_NTAG424_FILES_H
#define QOR_NTAG424_FILES_H

#include <qor/common.h>
#include <qor/ntag424.h>

QOR_BEGIN_DECLS

/**
 * @name dfl_change_file_settings
 * Sets a file's communication mode and access rights. On an NTAG 424 DNA this also turns secure
 * dynamic messaging off.
 * @{
 */
QOR_API QOR_STATUS nt4h_change_standard_file_settingsM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key,
    uint8_t write_key, uint8_t rw_key, uint8_t change_key);
QOR_API QOR_STATUS nt4h_change_standard_file_settings(uint8_t key_index, uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key,
    uint8_t rw_key, uint8_t change_key);
QOR_API QOR_STATUS nt4h_change_standard_file_settings_pkM(QOR_HANDLE *handle,
    const uint8_t aes_key[16], uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm,
    uint8_t read_key, uint8_t write_key, uint8_t rw_key, uint8_t change_key);
QOR_API QOR_STATUS nt4h_change_standard_file_settings_pk(const uint8_t aes_key[16], uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key,
    uint8_t rw_key, uint8_t change_key);
QOR_API QOR_STATUS dfl_change_file_settingsM(QOR_HANDLE *handle, uint8_t key_index, uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key,
    uint8_t rw_key, uint8_t change_key);
QOR_API QOR_STATUS dfl_change_file_settings(uint8_t key_index, uint8_t file_no, uint8_t key_no,
    uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key, uint8_t rw_key,
    uint8_t change_key);
QOR_API QOR_STATUS dfl_change_file_settings_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key,
    uint8_t write_key, uint8_t rw_key, uint8_t change_key);
QOR_API QOR_STATUS dfl_change_file_settings_pk(const uint8_t aes_key[16], uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key,
    uint8_t rw_key, uint8_t change_key);
/** @} */

/**
 * @name nt4h_change_sdm_file_settings
 * The same, and turns secure dynamic messaging on, with ASCII mirrors. The switches and keys
 * decide which numbers are used:
 * - a `meta_read_key` of 0xE mirrors the UID and the read counter in the clear, at `uid_offset`
 *   and `counter_offset`; a card key encrypts them, at `picc_data_offset`; 0xF mirrors neither;
 * - a `file_read_key` other than 0xF puts the MAC of the bytes from `mac_input_offset` at
 *   `mac_offset`, and with `enc_file_data` encrypts `enc_length` bytes at `enc_offset`;
 * - `counter_limit_on` ends unauthenticated reads at `counter_limit`;
 * - `tt_status_mirror` shows the state of a TagTamper tag's wire at `tt_status_offset`.
 * @{
 */
QOR_API QOR_STATUS nt4h_change_sdm_file_settingsM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key,
    uint8_t write_key, uint8_t rw_key, uint8_t change_key, uint8_t uid_mirror,
    uint8_t counter_mirror, uint8_t counter_limit_on, uint8_t enc_file_data, uint8_t meta_read_key,
    uint8_t file_read_key, uint8_t counter_retrieve_key, uint32_t uid_offset,
    uint32_t counter_offset, uint32_t picc_data_offset, uint32_t mac_input_offset,
    uint32_t enc_offset, uint32_t enc_length, uint32_t mac_offset, uint32_t counter_limit);
QOR_API QOR_STATUS nt4h_change_sdm_file_settings(uint8_t key_index, uint8_t file_no, uint8_t key_no,
    uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key, uint8_t rw_key,
    uint8_t change_key, uint8_t uid_mirror, uint8_t counter_mirror, uint8_t counter_limit_on,
    uint8_t enc_file_data, uint8_t meta_read_key, uint8_t file_read_key,
    uint8_t counter_retrieve_key, uint32_t uid_offset, uint32_t counter_offset,
    uint32_t picc_data_offset, uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length,
    uint32_t mac_offset, uint32_t counter_limit);
QOR_API QOR_STATUS nt4h_change_sdm_file_settings_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key,
    uint8_t write_key, uint8_t rw_key, uint8_t change_key, uint8_t uid_mirror,
    uint8_t counter_mirror, uint8_t counter_limit_on, uint8_t enc_file_data, uint8_t meta_read_key,
    uint8_t file_read_key, uint8_t counter_retrieve_key, uint32_t uid_offset,
    uint32_t counter_offset, uint32_t picc_data_offset, uint32_t mac_input_offset,
    uint32_t enc_offset, uint32_t enc_length, uint32_t mac_offset, uint32_t counter_limit);
QOR_API QOR_STATUS nt4h_change_sdm_file_settings_pk(const uint8_t aes_key[16], uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key,
    uint8_t rw_key, uint8_t change_key, uint8_t uid_mirror, uint8_t counter_mirror,
    uint8_t counter_limit_on, uint8_t enc_file_data, uint8_t meta_read_key, uint8_t file_read_key,
    uint8_t counter_retrieve_key, uint32_t uid_offset, uint32_t counter_offset,
    uint32_t picc_data_offset, uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length,
    uint32_t mac_offset, uint32_t counter_limit);
QOR_API QOR_STATUS nt4h_tt_change_sdm_file_settingsM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key,
    uint8_t write_key, uint8_t rw_key, uint8_t change_key, uint8_t uid_mirror,
    uint8_t counter_mirror, uint8_t counter_limit_on, uint8_t enc_file_data, uint8_t meta_read_key,
    uint8_t file_read_key, uint8_t counter_retrieve_key, uint32_t uid_offset,
    uint32_t counter_offset, uint32_t picc_data_offset, uint32_t mac_input_offset,
    uint32_t enc_offset, uint32_t enc_length, uint32_t mac_offset, uint32_t counter_limit,
    uint8_t tt_status_mirror, uint32_t tt_status_offset);
QOR_API QOR_STATUS nt4h_tt_change_sdm_file_settings(uint8_t key_index, uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key,
    uint8_t rw_key, uint8_t change_key, uint8_t uid_mirror, uint8_t counter_mirror,
    uint8_t counter_limit_on, uint8_t enc_file_data, uint8_t meta_read_key, uint8_t file_read_key,
    uint8_t counter_retrieve_key, uint32_t uid_offset, uint32_t counter_offset,
    uint32_t picc_data_offset, uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length,
    uint32_t mac_offset, uint32_t counter_limit, uint8_t tt_status_mirror,
    uint32_t tt_status_offset);
QOR_API QOR_STATUS nt4h_tt_change_sdm_file_settings_pkM(QOR_HANDLE *handle,
    const uint8_t aes_key[16], uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm,
    uint8_t read_key, uint8_t write_key, uint8_t rw_key, uint8_t change_key, uint8_t uid_mirror,
    uint8_t counter_mirror, uint8_t counter_limit_on, uint8_t enc_file_data, uint8_t meta_read_key,
    uint8_t file_read_key, uint8_t counter_retrieve_key, uint32_t uid_offset,
    uint32_t counter_offset, uint32_t picc_data_offset, uint32_t mac_input_offset,
    uint32_t enc_offset, uint32_t enc_length, uint32_t mac_offset, uint32_t counter_limit,
    uint8_t tt_status_mirror, uint32_t tt_status_offset);
QOR_API QOR_STATUS nt4h_tt_change_sdm_file_settings_pk(const uint8_t aes_key[16], uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t write_key,
    uint8_t rw_key, uint8_t change_key, uint8_t uid_mirror, uint8_t counter_mirror,
    uint8_t counter_limit_on, uint8_t enc_file_data, uint8_t meta_read_key, uint8_t file_read_key,
    uint8_t counter_retrieve_key, uint32_t uid_offset, uint32_t counter_offset,
    uint32_t picc_data_offset, uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length,
    uint32_t mac_offset, uint32_t counter_limit, uint8_t tt_status_mirror,
    uint32_t tt_status_offset);
/** @} */

/**
 * @name dfl_change_tmc_file_settings
 * Sets up the transaction-MAC file of a DESFire Light card, which nobody may write. `tm_option` is
 * bit 4 of its file option. With `tmc_limit_on`, the card stops after `tmc_limit` transactions.
 * @{
 */
QOR_API QOR_STATUS dfl_change_tmc_file_settingsM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key,
    uint8_t rw_key, uint8_t change_key, uint8_t tm_option, uint8_t tmc_limit_on,
    uint32_t tmc_limit);
QOR_API QOR_STATUS dfl_change_tmc_file_settings(uint8_t key_index, uint8_t file_no, uint8_t key_no,
    uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t rw_key, uint8_t change_key,
    uint8_t tm_option, uint8_t tmc_limit_on, uint32_t tmc_limit);
QOR_API QOR_STATUS dfl_change_tmc_file_settings_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t file_no, uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key,
    uint8_t rw_key, uint8_t change_key, uint8_t tm_option, uint8_t tmc_limit_on,
    uint32_t tmc_limit);
QOR_API QOR_STATUS dfl_change_tmc_file_settings_pk(const uint8_t aes_key[16], uint8_t file_no,
    uint8_t key_no, uint8_t curr_comm, uint8_t new_comm, uint8_t read_key, uint8_t rw_key,
    uint8_t change_key, uint8_t tm_option, uint8_t tmc_limit_on, uint32_t tmc_limit);
/** @} */

/**
 * @name nt4h_get_file_settings
 * The settings of an NTAG 424 DNA file, as nt4h_change_sdm_file_settings() describes them. What
 * the file does not have is 0. Needs no key.
 * @{
 */
QOR_API QOR_STATUS nt4h_get_file_settingsM(QOR_HANDLE *handle, uint8_t file_no, uint8_t *file_type,
    uint8_t *comm_mode, uint8_t *sdm_enabled, uint32_t *file_size, uint8_t *read_key,
    uint8_t *write_key, uint8_t *rw_key, uint8_t *change_key, uint8_t *uid_mirror,
    uint8_t *counter_mirror, uint8_t *counter_limit_on, uint8_t *enc_file_data,
    uint8_t *meta_read_key, uint8_t *file_read_key, uint8_t *counter_retrieve_key,
    uint32_t *uid_offset, uint32_t *counter_offset, uint32_t *picc_data_offset,
    uint32_t *mac_input_offset, uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset,
    uint32_t *counter_limit);
QOR_API QOR_STATUS nt4h_get_file_settings(uint8_t file_no, uint8_t *file_type, uint8_t *comm_mode,
    uint8_t *sdm_enabled, uint32_t *file_size, uint8_t *read_key, uint8_t *write_key,
    uint8_t *rw_key, uint8_t *change_key, uint8_t *uid_mirror, uint8_t *counter_mirror,
    uint8_t *counter_limit_on, uint8_t *enc_file_data, uint8_t *meta_read_key,
    uint8_t *file_read_key, uint8_t *counter_retrieve_key, uint32_t *uid_offset,
    uint32_t *counter_offset, uint32_t *picc_data_offset, uint32_t *mac_input_offset,
    uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit);
QOR_API QOR_STATUS nt4h_tt_get_file_settingsM(QOR_HANDLE *handle, uint8_t file_no,
    uint8_t *file_type, uint8_t *comm_mode, uint8_t *sdm_enabled, uint32_t *file_size,
    uint8_t *read_key, uint8_t *write_key, uint8_t *rw_key, uint8_t *change_key,
    uint8_t *uid_mirror, uint8_t *counter_mirror, uint8_t *counter_limit_on, uint8_t *enc_file_data,
    uint8_t *meta_read_key, uint8_t *file_read_key, uint8_t *counter_retrieve_key,
    uint32_t *uid_offset, uint32_t *counter_offset, uint32_t *picc_data_offset,
    uint32_t *mac_input_offset, uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset,
    uint32_t *counter_limit, uint8_t *tt_status_mirror, uint32_t *tt_status_offset);
QOR_API QOR_STATUS nt4h_tt_get_file_settings(uint8_t file_no, uint8_t *file_type,
    uint8_t *comm_mode, uint8_t *sdm_enabled, uint32_t *file_size, uint8_t *read_key,
    uint8_t *write_key, uint8_t *rw_key, uint8_t *change_key, uint8_t *uid_mirror,
    uint8_t *counter_mirror, uint8_t *counter_limit_on, uint8_t *enc_file_data,
    uint8_t *meta_read_key, uint8_t *file_read_key, uint8_t *counter_retrieve_key,
    uint32_t *uid_offset, uint32_t *counter_offset, uint32_t *picc_data_offset,
    uint32_t *mac_input_offset, uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset,
    uint32_t *counter_limit, uint8_t *tt_status_mirror, uint32_t *tt_status_offset);
/** @} */

/**
 * The settings of a DESFire Light file. `file_type` says which outputs apply, and the others are
 * 0: `file_size` for 0 (standard data), `lower_limit` to `free_get_value` for 2 (value),
 * `record_size` to `current_records` for 4 (cyclic record), and the rest for 5 (transaction MAC).
 * Any other type leaves `comm_mode` and the four access rights as they were.
 */
QOR_API QOR_STATUS dfl_get_file_settings(uint8_t file_no, uint8_t *file_type, uint8_t *comm_mode,
    uint8_t *read_key, uint8_t *write_key, uint8_t *rw_key, uint8_t *change_key,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_on, uint8_t *free_get_value, uint32_t *record_size,
    uint32_t *max_records, uint32_t *current_records, uint8_t *tm_option, uint8_t *tmc_limit_on,
    uint8_t *tm_key_option, uint8_t *tm_key_version, uint32_t *tmc_limit);

/**
 * The data of the card's ChangeFileSettings command as it is, up to 231 bytes.
 *
 * - `settings`: `settings_len` bytes, read.
 */
QOR_API QOR_STATUS nt4h_change_file_settings_hnd(QOR_HANDLE *handle, uint8_t card_kind,
    uint8_t key_source, uint8_t key_index, const uint8_t aes_key[16], uint8_t file_no,
    uint8_t auth_key_no, uint8_t comm_mode, const uint8_t *settings, uint8_t settings_len);

/**
 * The card's answer to GetFileSettings as it is. A genuine card sends at most 34 bytes.
 *
 * - `settings`: at most `254` bytes, written.
 */
QOR_API QOR_STATUS nt4h_get_file_settings_hnd(QOR_HANDLE *handle, uint8_t card_kind,
    uint8_t file_no, uint8_t *settings, uint8_t *settings_len);

QOR_END_DECLS

#endif
