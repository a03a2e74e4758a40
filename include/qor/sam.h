/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Setting up an NXP SAM AV2 in the reader's contact slot. First call open_ISO7816_interface() and
 * APDU_switch_to_ISO7816_interface(), so that the commands reach it.
 *
 * `sw` gets the status word of the SAM's last response, SW1 first. A refusal is
 * QOR_SAM_APDU_ERROR unless a comment says otherwise.
 */
#ifndef QOR_SAM_H
#define QOR_SAM_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name SAM_get_version_raw
 * The data of the SAM's GetVersion response, whatever its status word.
 *
 * - `data`: at most `54` bytes, written.
 * @{
 */
QOR_API QOR_STATUS SAM_get_version_raw_Hnd(QOR_HANDLE *handle, uint8_t *data, uint8_t *length);
QOR_API QOR_STATUS SAM_get_version_rawM(QOR_HANDLE *handle, uint8_t *data, uint8_t *length);
QOR_API QOR_STATUS SAM_get_version_raw(uint8_t *data, uint8_t *length);
/** @} */

/**
 * @name SAM_get_version
 * Which SAM this is: `sam_type` 1 or 2 for hardware 3.2, and 3 or 4 for hardware 4.1, each in AV1
 * or AV2 mode. Any other is 0, with a UID of zeros. A refusal gives QOR_OK with type 0, and leaves
 * `uid` alone.
 * @{
 */
QOR_API QOR_STATUS SAM_get_version_Hnd(QOR_HANDLE *handle, uint32_t *sam_type, uint8_t uid[7]);
QOR_API QOR_STATUS SAM_get_versionM(QOR_HANDLE *handle, uint32_t *sam_type, uint8_t uid[7]);
QOR_API QOR_STATUS SAM_get_version(uint32_t *sam_type, uint8_t uid[7]);
/** @} */

/**
 * @name SAM_get_key_entry_raw
 * The settings of a key entry, as the SAM gives them. A refusal gives QOR_OK too: look at `sw`.
 *
 * - `data`: at most `54` bytes, written.
 * @{
 */
QOR_API QOR_STATUS SAM_get_key_entry_raw_hnd(QOR_HANDLE *handle, uint8_t entry, uint8_t *data,
    uint8_t *length, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_get_key_entry_rawM(QOR_HANDLE *handle, uint8_t entry, uint8_t *data,
    uint8_t *length, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_get_key_entry_raw(uint8_t entry, uint8_t *data, uint8_t *length,
    uint8_t sw[2]);
/** @} */

/**
 * @name SAM_authenticate_host_no_div_des
 * Authenticates to a SAM in AV1 mode with its delivery key, the DES key of zeros. QOR_AUTH_ERROR
 * when it refuses to begin, and QOR_SAM_AUTH_ERROR when it has another key. `spare` is not used.
 * @{
 */
QOR_API QOR_STATUS SAM_authenticate_host_no_div_des_Hnd(QOR_HANDLE *handle, uint8_t key_no,
    uint8_t key_version, const uint8_t *spare);
QOR_API QOR_STATUS SAM_authenticate_host_no_div_desM(QOR_HANDLE *handle, uint8_t key_no,
    uint8_t key_version, const uint8_t *spare);
QOR_API QOR_STATUS SAM_authenticate_host_no_div_des(uint8_t key_no, uint8_t key_version,
    const uint8_t *spare);
/** @} */

/**
 * @name SAM_pre_pesonalization_master_AES128_key
 * The first step with a new SAM: authenticates with the delivery key, and makes entry 0 an AES
 * master key in three versions. QOR_SAM_AUTH_ERROR when the SAM's proof does not verify.
 * @{
 */
QOR_API QOR_STATUS SAM_pre_pesonalization_master_AES128_key_Hnd(QOR_HANDLE *handle,
    const uint8_t key_a[16], uint8_t version_a, const uint8_t key_b[16], uint8_t version_b,
    const uint8_t key_c[16], uint8_t version_c, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_pre_pesonalization_master_AES128_keyM(QOR_HANDLE *handle,
    const uint8_t key_a[16], uint8_t version_a, const uint8_t key_b[16], uint8_t version_b,
    const uint8_t key_c[16], uint8_t version_c, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_pre_pesonalization_master_AES128_key(const uint8_t key_a[16],
    uint8_t version_a, const uint8_t key_b[16], uint8_t version_b, const uint8_t key_c[16],
    uint8_t version_c, uint8_t sw[2]);
/** @} */

/**
 * @name SAM_pre_personalization_switch_to_AV2_mode
 * The second step: takes the SAM to AV2 mode with that master key. This cannot be undone.
 * QOR_SAM_CRYPTO_ERROR when the SAM's proof does not verify.
 * @{
 */
QOR_API QOR_STATUS SAM_pre_personalization_switch_to_AV2_mode_Hnd(QOR_HANDLE *handle,
    const uint8_t master_key[16], uint8_t key_version, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_pre_personalization_switch_to_AV2_modeM(QOR_HANDLE *handle,
    const uint8_t master_key[16], uint8_t key_version, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_pre_personalization_switch_to_AV2_mode(const uint8_t master_key[16],
    uint8_t key_version, uint8_t sw[2]);
/** @} */

/**
 * @name SAM_authenticate_host_AV2_plain
 * Authenticates to a SAM in AV2 mode, after which it takes commands in the clear.
 * QOR_SAM_CRYPTO_ERROR when the SAM's proof does not verify.
 * @{
 */
QOR_API QOR_STATUS SAM_authenticate_host_AV2_plainM(QOR_HANDLE *handle, const uint8_t key[16],
    uint8_t key_no, uint8_t key_version, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_authenticate_host_AV2_plain(const uint8_t key[16], uint8_t key_no,
    uint8_t key_version, uint8_t sw[2]);
/** @} */

/**
 * The same for a `host_mode` of 0 (plain), 1 (MACed) or 2 (enciphered). The library keeps no
 * session key, so its own SAM functions work in mode 0 only.
 */
QOR_API QOR_STATUS SAM_authenticate_host_AV2_Hnd(QOR_HANDLE *handle, const uint8_t key[16],
    uint8_t key_no, uint8_t key_version, uint8_t host_mode, uint8_t sw[2]);

/**
 * @name SAM_change_key_entry_AES_AV2_plain_one_key
 * Stores a key for use with cards, as version 0 of an entry. It travels in the clear, after
 * SAM_authenticate_host_AV2_plain(). `change_key_no` and `change_key_version` name the key that
 * may change the entry later; `usage_counter` is the number of a key usage counter, or 0xFF.
 * @{
 */
QOR_API QOR_STATUS SAM_change_key_entry_mifare_AV2_plain_one_key_Hnd(QOR_HANDLE *handle,
    uint8_t entry, const uint8_t key_a[6], const uint8_t key_b[6], uint8_t change_key_no,
    uint8_t change_key_version, uint8_t usage_counter, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_mifare_AV2_plain_one_keyM(QOR_HANDLE *handle, uint8_t entry,
    const uint8_t key_a[6], const uint8_t key_b[6], uint8_t change_key_no,
    uint8_t change_key_version, uint8_t usage_counter, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_mifare_AV2_plain_one_key(uint8_t entry,
    const uint8_t key_a[6], const uint8_t key_b[6], uint8_t change_key_no,
    uint8_t change_key_version, uint8_t usage_counter, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_aes_AV2_plain_one_key_Hnd(QOR_HANDLE *handle, uint8_t entry,
    const uint8_t key[16], uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_AES_AV2_plain_one_keyM(QOR_HANDLE *handle, uint8_t entry,
    const uint8_t key[16], uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_AES_AV2_plain_one_key(uint8_t entry, const uint8_t key[16],
    uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_3K3DES_AV2_plain_one_key_Hnd(QOR_HANDLE *handle,
    uint8_t entry, const uint8_t key[24], uint8_t change_key_no, uint8_t change_key_version,
    uint8_t usage_counter, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_3K3DES_AV2_plain_one_keyM(QOR_HANDLE *handle, uint8_t entry,
    const uint8_t key[24], uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_3K3DES_AV2_plain_one_key(uint8_t entry,
    const uint8_t key[24], uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_2K3DES_ULC_AV2_plain_one_keyM(QOR_HANDLE *handle,
    uint8_t entry, const uint8_t key[16], uint8_t change_key_no, uint8_t change_key_version,
    uint8_t usage_counter, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_2K3DES_ULC_AV2_plain_one_key(uint8_t entry,
    const uint8_t key[16], uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_2K3DES_desfire_AV2_plain_one_keyM(QOR_HANDLE *handle,
    uint8_t entry, const uint8_t key[16], uint8_t change_key_no, uint8_t change_key_version,
    uint8_t usage_counter, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_2K3DES_desfire_AV2_plain_one_key(uint8_t entry,
    const uint8_t key[16], uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_DES_AV2_plain_one_key_Hnd(QOR_HANDLE *handle, uint8_t entry,
    const uint8_t key[8], uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_DES_AV2_plain_one_key(uint8_t entry, const uint8_t key[8],
    uint8_t change_key_no, uint8_t change_key_version, uint8_t usage_counter, uint8_t sw[2]);
/** @} */

/** The same for a 2K3DES key: for Ultralight C when `ulc` is not 0, and otherwise for DESFire. */
QOR_API QOR_STATUS SAM_change_key_entry_2K3DES_AV2_plain_one_key_Hnd(QOR_HANDLE *handle,
    uint8_t entry, const uint8_t key[16], uint8_t change_key_no, uint8_t change_key_version,
    uint8_t usage_counter, uint8_t sw[2], uint8_t ulc);

/**
 * @name SAM_change_key_entry_aes_AV2_plain_host_key
 * The same for three versions of an AES key for the host itself. `set_bit10` and `set_bit8` switch
 * those bits of the entry's SET field.
 * @{
 */
QOR_API QOR_STATUS SAM_change_key_entry_aes_AV2_plain_host_key_Hnd(QOR_HANDLE *handle,
    uint8_t entry, const uint8_t key_a[16], uint8_t version_a, const uint8_t key_b[16],
    uint8_t version_b, const uint8_t key_c[16], uint8_t version_c, uint8_t change_key_no,
    uint8_t change_key_version, uint8_t usage_counter, uint8_t set_bit10, uint8_t set_bit8,
    uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_aes_AV2_plain_host_keyM(QOR_HANDLE *handle, uint8_t entry,
    const uint8_t key_a[16], uint8_t version_a, const uint8_t key_b[16], uint8_t version_b,
    const uint8_t key_c[16], uint8_t version_c, uint8_t change_key_no, uint8_t change_key_version,
    uint8_t usage_counter, uint8_t set_bit10, uint8_t set_bit8, uint8_t sw[2]);
QOR_API QOR_STATUS SAM_change_key_entry_aes_AV2_plain_host_key(uint8_t entry,
    const uint8_t key_a[16], uint8_t version_a, const uint8_t key_b[16], uint8_t version_b,
    const uint8_t key_c[16], uint8_t version_c, uint8_t change_key_no, uint8_t change_key_version,
    uint8_t usage_counter, uint8_t set_bit10, uint8_t set_bit8, uint8_t sw[2]);
/** @} */

QOR_END_DECLS

#endif
