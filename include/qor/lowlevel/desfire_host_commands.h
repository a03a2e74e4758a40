/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * DESFire with the host in charge: it keeps the keys, authenticates and protects the messages,
 * and the reader only carries frames. Commands go to the default reader, between
 * Qor_DESFIRE_Start() and Qor_DESFIRE_Stop().
 *
 * These functions do not return a QOR_STATUS. Unless its comment says otherwise, a command gives
 * - 0 for success, or the card's status byte (1 to 255) when it refuses;
 * - -1 with errno EINVAL for a missing argument or an answer that does not verify;
 * - -1 without setting errno when the exchange with the reader failed.
 *
 * In an ISO or AES session a success counts only with the card's CMAC. The card sends none, and is
 * taken at its word, in a legacy session, when it selects an application or changes the session's
 * own key, and once it has refused a command (asking for a further frame is no refusal). A refusal
 * ends the card's session: after one, a success for a command sent MACed or enciphered, a key
 * change or a format gives -1 with EINVAL. Authenticate again after a refusal.
 */
#ifndef QOR_LOWLEVEL_DESFIRE_HOST_COMMANDS_H
#define QOR_LOWLEVEL_DESFIRE_HOST_COMMANDS_H

#include <qor/common.h>
#include <qor/lowlevel/desfire_host.h>

QOR_BEGIN_DECLS

/**
 * Ends the session, if there is one, and begins one with key `key_no` of the selected application.
 * The command is 0x0A for a DES or 2K3DES key, 0x1A for 3K3DES and 0xAA for AES. When the card
 * answers "authentication error", the result is 1000 at the first step (a wrong key type) and 1001
 * at the second (a wrong key). A failed exchange gives its QOR_STATUS.
 */
QOR_API int mifare_desfire_authenticate(mifare_desfire_tag *tag, uint8_t key_no,
    const mifare_desfire_key *key);

/**
 * @name mifare_desfire_authenticate_iso
 * As mifare_desfire_authenticate(), but always with command 0x1A (iso) or 0xAA (aes).
 * @{
 */
QOR_API int mifare_desfire_authenticate_iso(mifare_desfire_tag *tag, uint8_t key_no,
    const mifare_desfire_key *key);
QOR_API int mifare_desfire_authenticate_aes(mifare_desfire_tag *tag, uint8_t key_no,
    const mifare_desfire_key *key);
/** @} */

/**
 * The key settings of the selected application, and how many keys it has.
 *
 * - `settings`: may be null.
 * - `max_keys`: may be null.
 */
QOR_API int mifare_desfire_get_key_settings(mifare_desfire_tag *tag, uint8_t *settings,
    uint8_t *max_keys);

/** The version of a key of the selected application. */
QOR_API int mifare_desfire_get_key_version(mifare_desfire_tag *tag, uint8_t key_no,
    uint8_t *version);

/**
 * Replaces a key. At card level the new key may be of another type. `old_key` is needed for a key
 * other than the session's own, unless it is all zeros. Changing the session's own key ends the
 * session. Without a session nothing is sent, and the result is -1 with EINVAL.
 *
 * - `old_key`: may be null.
 */
QOR_API int mifare_desfire_change_key(mifare_desfire_tag *tag, uint8_t key_no,
    const mifare_desfire_key *new_key, const mifare_desfire_key *old_key);

/**
 * @name mifare_desfire_create_application
 * Creates an application with `key_count` keys: DES and 2K3DES, or of the type in the name.
 * @{
 */
QOR_API int mifare_desfire_create_application(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid, uint8_t settings, uint8_t key_count);
QOR_API int mifare_desfire_create_application_3k3des(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid, uint8_t settings, uint8_t key_count);
QOR_API int mifare_desfire_create_application_aes(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid, uint8_t settings, uint8_t key_count);
/** @} */

/**
 * @name mifare_desfire_create_application_iso
 * The same, with an ISO/IEC 7816-4 file identifier and a DF name of 0 to 16 bytes. With
 * `want_iso_file_ids`, the application's files have such identifiers too.
 *
 * - `df_name`: `df_name_len` bytes, read.
 * @{
 */
QOR_API int mifare_desfire_create_application_iso(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid, uint8_t settings, uint8_t key_count, int want_iso_file_ids,
    uint16_t iso_file_id, const uint8_t *df_name, size_t df_name_len);
QOR_API int mifare_desfire_create_application_3k3des_iso(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid, uint8_t settings, uint8_t key_count, int want_iso_file_ids,
    uint16_t iso_file_id, const uint8_t *df_name, size_t df_name_len);
QOR_API int mifare_desfire_create_application_aes_iso(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid, uint8_t settings, uint8_t key_count, int want_iso_file_ids,
    uint16_t iso_file_id, const uint8_t *df_name, size_t df_name_len);
/** @} */

/**
 * Selects an application, or the card level for a null `aid`. Success ends the session.
 *
 * - `aid`: may be null.
 */
QOR_API int mifare_desfire_select_application(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid);

/** Deletes every application. Needs a session with the card's master key, and ends it. */
QOR_API int mifare_desfire_format_picc(mifare_desfire_tag *tag);

/**
 * Forbids formatting, or turns the random UID on. Neither can be undone. Use an ISO or AES session
 * with the card's master key: an answer without a CMAC gives -1, whether it is a refusal or the
 * consent of a legacy session.
 */
QOR_API int mifare_desfire_set_configuration(mifare_desfire_tag *tag, bool disable_format,
    bool enable_random_uid);

/** The true UID of the card: 7 bytes, and a 0 after them. Needs a session. A refusal gives -1. */
QOR_API int mifare_desfire_get_card_uid(mifare_desfire_tag *tag, uint8_t uid[8]);

/**
 * @name mifare_desfire_create_std_data_file
 * Creates a data file of `file_size` bytes in the selected application. `comm_settings` is its
 * communication mode; `access_rights` is read << 12 | write << 8 | read-write << 4 | change.
 * @{
 */
QOR_API int mifare_desfire_create_std_data_file(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t file_size);
QOR_API int mifare_desfire_create_std_data_file_iso(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t file_size, uint16_t iso_file_id);
QOR_API int mifare_desfire_create_backup_data_file(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t file_size);
QOR_API int mifare_desfire_create_backup_data_file_iso(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t file_size, uint16_t iso_file_id);
/** @} */

/**
 * @name mifare_desfire_write_data
 * Writes to a data file, or to the new record of a record file, and returns `length`. More than
 * 1024 bytes gives 158, the card's "parameter error". A status byte may happen to equal `length`:
 * where that matters, write in pieces of a length that is no status, such as 32.
 *
 * `comm_mode` is the file's communication mode. The forms without it work only without a session.
 * Without a session the data travels unprotected, whatever the mode.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API int mifare_desfire_write_data_ex(mifare_desfire_tag *tag, uint8_t file_no, uint32_t offset,
    size_t length, const uint8_t *data, int comm_mode);
QOR_API int mifare_desfire_write_data(mifare_desfire_tag *tag, uint8_t file_no, uint32_t offset,
    size_t length, const uint8_t *data);
QOR_API int mifare_desfire_write_record_ex(mifare_desfire_tag *tag, uint8_t file_no,
    uint32_t offset, size_t length, const uint8_t *data, int comm_mode);
QOR_API int mifare_desfire_write_record(mifare_desfire_tag *tag, uint8_t file_no, uint32_t offset,
    size_t length, const uint8_t *data);
/** @} */

/**
 * @name mifare_desfire_debit
 * Not available: these need an active tag, and no tag of this library ever is one. They send
 * nothing and return -1 with errno ENXIO. The Qor_int_Desfire functions do the same work in the
 * reader.
 *
 * - `aid`: may be null.
 * - `count`: may be null.
 * - `size`: may be null.
 * - `key`: may be null.
 * @{
 */
QOR_API int mifare_desfire_change_key_settings(mifare_desfire_tag *tag, uint8_t settings);
QOR_API int mifare_desfire_delete_application(mifare_desfire_tag *tag,
    const mifare_desfire_aid *aid);
QOR_API int mifare_desfire_get_application_ids(mifare_desfire_tag *tag, mifare_desfire_aid ***aids,
    size_t *count);
QOR_API int mifare_desfire_get_df_names(mifare_desfire_tag *tag, void *names, size_t *count);
QOR_API int mifare_desfire_get_version(mifare_desfire_tag *tag, void *version);
QOR_API int mifare_desfire_free_mem(mifare_desfire_tag *tag, uint32_t *size);
QOR_API int mifare_desfire_set_default_key(mifare_desfire_tag *tag, const mifare_desfire_key *key);
QOR_API int mifare_desfire_set_ats(mifare_desfire_tag *tag, const uint8_t *ats);
QOR_API int mifare_desfire_get_file_ids(mifare_desfire_tag *tag, uint8_t **file_nos, size_t *count);
QOR_API int mifare_desfire_get_file_settings(mifare_desfire_tag *tag, uint8_t file_no,
    void *settings);
QOR_API int mifare_desfire_change_file_settings(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights);
QOR_API int mifare_desfire_create_value_file(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, int32_t lower_limit, int32_t upper_limit,
    int32_t value, uint8_t limited_credit_on);
QOR_API int mifare_desfire_create_linear_record_file(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t record_size, uint32_t max_records);
QOR_API int mifare_desfire_create_linear_record_file_iso(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t record_size, uint32_t max_records,
    uint16_t iso_file_id);
QOR_API int mifare_desfire_create_cyclic_record_file(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t record_size, uint32_t max_records);
QOR_API int mifare_desfire_create_cyclic_record_file_iso(mifare_desfire_tag *tag, uint8_t file_no,
    uint8_t comm_settings, uint16_t access_rights, uint32_t record_size, uint32_t max_records,
    uint16_t iso_file_id);
QOR_API int mifare_desfire_delete_file(mifare_desfire_tag *tag, uint8_t file_no);
QOR_API int mifare_desfire_get_value(mifare_desfire_tag *tag, uint8_t file_no, int32_t *value);
QOR_API int mifare_desfire_get_value_ex(mifare_desfire_tag *tag, uint8_t file_no, int32_t *value,
    int comm_mode);
QOR_API int mifare_desfire_credit(mifare_desfire_tag *tag, uint8_t file_no, int32_t amount);
QOR_API int mifare_desfire_credit_ex(mifare_desfire_tag *tag, uint8_t file_no, int32_t amount,
    int comm_mode);
QOR_API int mifare_desfire_debit(mifare_desfire_tag *tag, uint8_t file_no, int32_t amount);
QOR_API int mifare_desfire_debit_ex(mifare_desfire_tag *tag, uint8_t file_no, int32_t amount,
    int comm_mode);
QOR_API int mifare_desfire_limited_credit(mifare_desfire_tag *tag, uint8_t file_no, int32_t amount);
QOR_API int mifare_desfire_limited_credit_ex(mifare_desfire_tag *tag, uint8_t file_no,
    int32_t amount, int comm_mode);
QOR_API int mifare_desfire_clear_record_file(mifare_desfire_tag *tag, uint8_t file_no);
QOR_API int mifare_desfire_commit_transaction(mifare_desfire_tag *tag);
QOR_API int mifare_desfire_abort_transaction(mifare_desfire_tag *tag);
/** @} */

QOR_END_DECLS

#endif
