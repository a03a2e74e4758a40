/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * NTAG 424 DNA, with its TagTamper variant, and DESFire Light. The reader authenticates to the
 * card's key `key_no` and does the secure messaging. It takes the AES key from its slot
 * `key_index`, or from the caller in the _pk forms. The card's refusals come as reader errors.
 *
 * <qor/ntag424_files.h> has the file settings, and <qor/secure_messages.h> checks what the cards
 * have signed.
 */
#ifndef QOR_NTAG424_H
#define QOR_NTAG424_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name nt4h_set_global_parameters
 * Passes three bytes to the reader's firmware, which defines their meaning.
 * @{
 */
QOR_API QOR_STATUS nt4h_set_global_parameters_hnd(QOR_HANDLE *handle, uint8_t p1, uint8_t p2,
    uint8_t p3);
QOR_API QOR_STATUS nt4h_set_global_parametersM(QOR_HANDLE *handle, uint8_t p1, uint8_t p2,
    uint8_t p3);
QOR_API QOR_STATUS nt4h_set_global_parameters(uint8_t p1, uint8_t p2, uint8_t p3);
/** @} */

/**
 * @name nt4h_set_rid
 * Has the tag show a random ID in place of its UID. Needs the application master key.
 * @{
 */
QOR_API QOR_STATUS nt4h_set_ridM(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS nt4h_set_rid(uint8_t key_index);
QOR_API QOR_STATUS nt4h_set_rid_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16]);
QOR_API QOR_STATUS nt4h_set_rid_pk(const uint8_t aes_key[16]);
/** @} */

/** Asks the tag to show its UID again. */
QOR_API QOR_STATUS nt4h_unset_rid_pk(const uint8_t aes_key[16]);

/**
 * @name nt4h_enable_tt
 * Turns a TagTamper tag's detection on. `tt_flag` is the second byte of that configuration option.
 * @{
 */
QOR_API QOR_STATUS nt4h_enable_ttM(QOR_HANDLE *handle, uint8_t key_index, uint8_t tt_flag);
QOR_API QOR_STATUS nt4h_enable_tt(uint8_t key_index, uint8_t tt_flag);
QOR_API QOR_STATUS nt4h_enable_tt_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t tt_flag);
QOR_API QOR_STATUS nt4h_enable_tt_pk(const uint8_t aes_key[16], uint8_t tt_flag);
/** @} */

/**
 * @name nt4h_change_key
 * Replaces the card's key `key_no`, whose present value is `old_key`. The first argument is the
 * application master key.
 * @{
 */
QOR_API QOR_STATUS nt4h_change_keyM(QOR_HANDLE *handle, uint8_t key_index, uint8_t key_no,
    const uint8_t new_key[16], const uint8_t old_key[16]);
QOR_API QOR_STATUS nt4h_change_key(uint8_t key_index, uint8_t key_no, const uint8_t new_key[16],
    const uint8_t old_key[16]);
QOR_API QOR_STATUS nt4h_change_key_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t key_no, const uint8_t new_key[16], const uint8_t old_key[16]);
QOR_API QOR_STATUS nt4h_change_key_pk(const uint8_t aes_key[16], uint8_t key_no,
    const uint8_t new_key[16], const uint8_t old_key[16]);
/** @} */

/**
 * @name nt4h_get_uid
 * The true UID, also of a tag that shows a random ID. Zeros after a failure.
 * @{
 */
QOR_API QOR_STATUS nt4h_get_uidM(QOR_HANDLE *handle, uint8_t key_index, uint8_t key_no,
    uint8_t uid[7]);
QOR_API QOR_STATUS nt4h_get_uid(uint8_t key_index, uint8_t key_no, uint8_t uid[7]);
QOR_API QOR_STATUS nt4h_get_uid_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16], uint8_t key_no,
    uint8_t uid[7]);
QOR_API QOR_STATUS nt4h_get_uid_pk(const uint8_t aes_key[16], uint8_t key_no, uint8_t uid[7]);
/** @} */

/**
 * @name nt4h_rid_read_ecc_signature
 * The true UID of a tag that shows a random ID, with the originality signature over it and the
 * card type, as OriginalityCheck() takes them.
 * @{
 */
QOR_API QOR_STATUS nt4h_rid_read_ecc_signatureM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS nt4h_rid_read_ecc_signature(uint8_t key_index, uint8_t key_no, uint8_t uid[7],
    uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS nt4h_rid_read_ecc_signature_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS nt4h_rid_read_ecc_signature_pk(const uint8_t aes_key[16], uint8_t key_no,
    uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
/** @} */

/**
 * @name nt4h_get_sdm_ctr
 * How often a file with secure dynamic messaging has been read. 0 after a failure.
 * @{
 */
QOR_API QOR_STATUS nt4h_get_sdm_ctrM(QOR_HANDLE *handle, uint8_t key_index, uint8_t file_no,
    uint8_t key_no, uint32_t *counter);
QOR_API QOR_STATUS nt4h_get_sdm_ctr(uint8_t key_index, uint8_t file_no, uint8_t key_no,
    uint32_t *counter);
QOR_API QOR_STATUS nt4h_get_sdm_ctr_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t file_no, uint8_t key_no, uint32_t *counter);
QOR_API QOR_STATUS nt4h_get_sdm_ctr_pk(const uint8_t aes_key[16], uint8_t file_no, uint8_t key_no,
    uint32_t *counter);
QOR_API QOR_STATUS nt4h_get_sdm_ctr_no_authM(QOR_HANDLE *handle, uint8_t file_no,
    uint32_t *counter);
QOR_API QOR_STATUS nt4h_get_sdm_ctr_no_auth(uint8_t file_no, uint32_t *counter);
/** @} */

/**
 * @name nt4h_get_tt_status
 * The permanent and the current state of a TagTamper tag's wire, as the tag gives them.
 * @{
 */
QOR_API QOR_STATUS nt4h_get_tt_statusM(QOR_HANDLE *handle, uint8_t key_index, uint8_t key_no,
    uint8_t *perm_status, uint8_t *curr_status);
QOR_API QOR_STATUS nt4h_get_tt_status(uint8_t key_index, uint8_t key_no, uint8_t *perm_status,
    uint8_t *curr_status);
QOR_API QOR_STATUS nt4h_get_tt_status_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t key_no, uint8_t *perm_status, uint8_t *curr_status);
QOR_API QOR_STATUS nt4h_get_tt_status_pk(const uint8_t aes_key[16], uint8_t key_no,
    uint8_t *perm_status, uint8_t *curr_status);
QOR_API QOR_STATUS nt4h_get_tt_status_no_authM(QOR_HANDLE *handle, uint8_t *perm_status,
    uint8_t *curr_status);
QOR_API QOR_STATUS nt4h_get_tt_status_no_auth(uint8_t *perm_status, uint8_t *curr_status);
/** @} */

/**
 * @name dfl_delete_tmc_file
 * Deletes the transaction-MAC file of a DESFire Light card.
 * @{
 */
QOR_API QOR_STATUS dfl_delete_tmc_fileM(QOR_HANDLE *handle, uint8_t key_index, uint8_t file_no);
QOR_API QOR_STATUS dfl_delete_tmc_file(uint8_t key_index, uint8_t file_no);
QOR_API QOR_STATUS dfl_delete_tmc_file_pkM(QOR_HANDLE *handle, const uint8_t aes_key[16],
    uint8_t file_no);
QOR_API QOR_STATUS dfl_delete_tmc_file_pk(const uint8_t aes_key[16], uint8_t file_no);
/** @} */

/* `key_source` of the _hnd functions. */
#define QOR_NT4H_KEY_GIVEN 0     /**< `aes_key` */
#define QOR_NT4H_KEY_IN_READER 1 /**< the slot `key_index`; pass zeros as `aes_key` */
#define QOR_NT4H_NO_KEY 255      /**< no authentication */

/* `card_kind` of the _hnd functions. */
#define QOR_NT4H_NTAG_424 1
#define QOR_NT4H_DESFIRE_LIGHT 2

/**
 * The card's SetConfiguration command, with any option and up to 233 bytes of data.
 *
 * - `data`: `data_len` bytes, read.
 */
QOR_API QOR_STATUS nt4h_set_configuration_hnd(QOR_HANDLE *handle, uint8_t card_kind,
    uint8_t key_source, uint8_t key_index, const uint8_t aes_key[16], uint8_t option,
    const uint8_t *data, uint8_t data_len);

/** As nt4h_change_key(), with any key source. */
QOR_API QOR_STATUS nt4h_change_key_hnd(QOR_HANDLE *handle, uint8_t key_source, uint8_t key_index,
    const uint8_t aes_key[16], uint8_t key_no, const uint8_t new_key[16],
    const uint8_t old_key[16]);

/** As nt4h_get_uid(), with any key source. `uid` is written on success only. */
QOR_API QOR_STATUS nt4h_get_uid_hnd(QOR_HANDLE *handle, uint8_t key_source, uint8_t key_index,
    const uint8_t aes_key[16], uint8_t key_no, uint8_t uid[7]);

/** As nt4h_get_sdm_ctr(), with any key source. The least significant byte comes first. */
QOR_API QOR_STATUS nt4h_get_sdm_read_ctr_hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t aes_key[16], uint8_t file_no, uint8_t key_no,
    uint8_t counter[3]);

/** As nt4h_get_tt_status(), with any key source. */
QOR_API QOR_STATUS nt4h_get_tt_status_hnd(QOR_HANDLE *handle, uint8_t key_source, uint8_t key_index,
    const uint8_t aes_key[16], uint8_t key_no, uint8_t *perm_status, uint8_t *curr_status);

/** As dfl_delete_tmc_file(), with any key source. */
QOR_API QOR_STATUS dfl_delete_tmc_file_hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t aes_key[16], uint8_t file_no);

QOR_END_DECLS

#endif
