/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * MIFARE Plus: the first keys of a new card, its security level, and later changes of keys.
 *
 * The reader authenticates with the AES key in its slot `key_index`, with the SAM's entry
 * `key_index` in the SamKey forms, or with the caller's key in the _PK forms. The SamKey forms
 * take a new key from the SAM too.
 */
#ifndef QOR_MIFARE_PLUS_H
#define QOR_MIFARE_PLUS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name MFP_WritePerso
 * Writes one key or block, in the clear, to a card in security level 0. Call SetISO14443_4_Mode()
 * first. The card's refusal is reported as by MFP_Error_codes().
 * @{
 */
QOR_API QOR_STATUS MFP_WritePersoHnd(QOR_HANDLE *handle, uint16_t address, const uint8_t value[16]);
QOR_API QOR_STATUS MFP_WritePersoM(QOR_HANDLE *handle, uint16_t address, const uint8_t value[16]);
QOR_API QOR_STATUS MFP_WritePerso(uint16_t address, const uint8_t value[16]);
/** @} */

/**
 * @name MFP_CommitPerso
 * Ends security level 0. This cannot be undone.
 * @{
 */
QOR_API QOR_STATUS MFP_CommitPersoHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS MFP_CommitPersoM(QOR_HANDLE *handle);
QOR_API QOR_STATUS MFP_CommitPerso(void);
/** @} */

/**
 * @name MFP_PersonalizationMinimal
 * Writes the keys that a card needs to leave security level 0, commits them, waits 2 seconds and
 * deselects the card. The level 2, select-VC and proximity keys go to a MIFARE Plus X only.
 * QOR_UNSUPPORTED_CARD_TYPE for any card but a MIFARE Plus in level 0.
 * @{
 */
QOR_API QOR_STATUS MFP_PersonalizationMinimalHnd(QOR_HANDLE *handle, const uint8_t master_key[16],
    const uint8_t configuration_key[16], const uint8_t level2_switch_key[16],
    const uint8_t level3_switch_key[16], const uint8_t level1_auth_key[16],
    const uint8_t select_vc_key[16], const uint8_t proximity_key[16],
    const uint8_t vc_polling_enc_key[16], const uint8_t vc_polling_mac_key[16]);
QOR_API QOR_STATUS MFP_PersonalizationMinimalM(QOR_HANDLE *handle, const uint8_t master_key[16],
    const uint8_t configuration_key[16], const uint8_t level2_switch_key[16],
    const uint8_t level3_switch_key[16], const uint8_t level1_auth_key[16],
    const uint8_t select_vc_key[16], const uint8_t proximity_key[16],
    const uint8_t vc_polling_enc_key[16], const uint8_t vc_polling_mac_key[16]);
QOR_API QOR_STATUS MFP_PersonalizationMinimal(const uint8_t master_key[16],
    const uint8_t configuration_key[16], const uint8_t level2_switch_key[16],
    const uint8_t level3_switch_key[16], const uint8_t level1_auth_key[16],
    const uint8_t select_vc_key[16], const uint8_t proximity_key[16],
    const uint8_t vc_polling_enc_key[16], const uint8_t vc_polling_mac_key[16]);
/** @} */

/**
 * The status for a card's status byte: QOR_OK for 0x90, QOR_AUTH_ERROR or one of QOR_MFP_*, and
 * QOR_COMMAND_FAILED for a byte that is not known.
 */
QOR_API QOR_STATUS MFP_Error_codes(uint8_t card_status);

/**
 * @name MFP_SwitchToSecurityLevel3
 * Takes the card to security level 3, with its level 3 switch key. This cannot be undone.
 * @{
 */
QOR_API QOR_STATUS MFP_SwitchToSecurityLevel3Hnd(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS MFP_SwitchToSecurityLevel3M(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS MFP_SwitchToSecurityLevel3(uint8_t key_index);
QOR_API QOR_STATUS MFP_SwitchToSecurityLevel3_PKHnd(QOR_HANDLE *handle, const uint8_t key[16]);
QOR_API QOR_STATUS MFP_SwitchToSecurityLevel3_PKM(QOR_HANDLE *handle, const uint8_t key[16]);
QOR_API QOR_STATUS MFP_SwitchToSecurityLevel3_PK(const uint8_t key[16]);
/** @} */

/**
 * @name MFP_AesAuthSecurityLevel1
 * Checks that a card in security level 1 is genuine, with its level 1 authentication key.
 * @{
 */
QOR_API QOR_STATUS MFP_AesAuthSecurityLevel1Hnd(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS MFP_AesAuthSecurityLevel1M(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS MFP_AesAuthSecurityLevel1(uint8_t key_index);
QOR_API QOR_STATUS MFP_AesAuthSecurityLevel1_PKHnd(QOR_HANDLE *handle, const uint8_t key[16]);
QOR_API QOR_STATUS MFP_AesAuthSecurityLevel1_PKM(QOR_HANDLE *handle, const uint8_t key[16]);
QOR_API QOR_STATUS MFP_AesAuthSecurityLevel1_PK(const uint8_t key[16]);
/** @} */

/**
 * @name MFP_ChangeMasterKey
 * Replaces one of the card's own keys. The master key is changed with the master key, and the
 * others with the configuration key.
 * @{
 */
QOR_API QOR_STATUS MFP_ChangeMasterKeyHnd(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeMasterKeyM(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeMasterKey(uint8_t key_index, const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeMasterKeySamHnd(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeMasterKeySamKeyM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeMasterKeySamKey(uint8_t key_index, uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeMasterKey_PKHnd(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeMasterKey_PKM(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeMasterKey_PK(const uint8_t key[16], const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeConfigurationKeyHnd(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeConfigurationKeyM(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeConfigurationKey(uint8_t key_index, const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeConfigurationKeySamHnd(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeConfigurationKeySamKeyM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeConfigurationKeySamKey(uint8_t key_index, uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeConfigurationKey_PKHnd(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeConfigurationKey_PKM(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeConfigurationKey_PK(const uint8_t key[16], const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKeyHnd(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKeyM(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKey(uint8_t key_index, const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKeySamHnd(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKeySamKeyM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKeySamKey(uint8_t key_index, uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKey_PKHnd(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKey_PKM(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingEncKey_PK(const uint8_t key[16], const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKeyHnd(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKeyM(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKey(uint8_t key_index, const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKeySamHnd(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKeySamKeyM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKeySamKey(uint8_t key_index, uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKey_PKHnd(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKey_PKM(QOR_HANDLE *handle, const uint8_t key[16],
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeVcPollingMacKey_PK(const uint8_t key[16], const uint8_t new_key[16]);
/** @} */

/**
 * @name MFP_FieldConfigurationSet
 * Writes the field configuration block, with the configuration key. `option1` and `option2` switch
 * its bytes 1 and 2: the random ID and the proximity check.
 * @{
 */
QOR_API QOR_STATUS MFP_FieldConfigurationSetHnd(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t option1, uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSetM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t option1, uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSet(uint8_t key_index, uint8_t option1, uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSetSamHnd(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t option1, uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSetSamKeyM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t option1, uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSetSamKey(uint8_t key_index, uint8_t option1,
    uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSet_PKHnd(QOR_HANDLE *handle, const uint8_t key[16],
    uint8_t option1, uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSet_PKM(QOR_HANDLE *handle, const uint8_t key[16],
    uint8_t option1, uint8_t option2);
QOR_API QOR_STATUS MFP_FieldConfigurationSet_PK(const uint8_t key[16], uint8_t option1,
    uint8_t option2);
/** @} */

/**
 * @name MFP_ChangeSectorKey
 * Replaces an AES key of a sector: key B, or in the _PK forms the key that authenticates.
 * `auth_mode` is 0x60 for key A or 0x61 for key B, and in the _PK forms 0x80 or 0x81. Any other is
 * QOR_PARAMETERS_ERROR.
 * @{
 */
QOR_API QOR_STATUS MFP_ChangeSectorKeyM(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    uint8_t key_index, const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeSectorKey(uint8_t sector, uint8_t auth_mode, uint8_t key_index,
    const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeSectorKeySamKeyM(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    uint8_t key_index, uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeSectorKeySamKey(uint8_t sector, uint8_t auth_mode, uint8_t key_index,
    uint8_t new_entry);
QOR_API QOR_STATUS MFP_ChangeSectorKey_PKM(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    const uint8_t key[16], const uint8_t new_key[16]);
QOR_API QOR_STATUS MFP_ChangeSectorKey_PK(uint8_t sector, uint8_t auth_mode, const uint8_t key[16],
    const uint8_t new_key[16]);
/** @} */

/**
 * @name MFP_ChangeSectorExtKey
 * The same, with a `key_select` of 1 to replace key A, or 2 to replace key B.
 * @{
 */
QOR_API QOR_STATUS MFP_ChangeSectorKeyHnd(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    uint8_t key_index, const uint8_t new_key[16], uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorExtKeyM(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    uint8_t key_index, const uint8_t new_key[16], uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorExtKey(uint8_t sector, uint8_t auth_mode, uint8_t key_index,
    const uint8_t new_key[16], uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorKeySamHnd(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    uint8_t key_index, uint8_t new_entry, uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorKeySamExtKeyM(QOR_HANDLE *handle, uint8_t sector,
    uint8_t auth_mode, uint8_t key_index, uint8_t new_entry, uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorKeySamExtKey(uint8_t sector, uint8_t auth_mode,
    uint8_t key_index, uint8_t new_entry, uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorKey_PKHnd(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    const uint8_t key[16], const uint8_t new_key[16], uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorKeyExt_PKM(QOR_HANDLE *handle, uint8_t sector, uint8_t auth_mode,
    const uint8_t key[16], const uint8_t new_key[16], uint8_t key_select);
QOR_API QOR_STATUS MFP_ChangeSectorKeyExt_PK(uint8_t sector, uint8_t auth_mode,
    const uint8_t key[16], const uint8_t new_key[16], uint8_t key_select);
/** @} */

/**
 * @name MFP_GetUid
 * The true UID of a card that shows a random ID, read with its two VC polling keys.
 * QOR_PARAMETERS_ERROR when the answer's length does not add up.
 *
 * - `uid`: at most `10` bytes, written.
 * @{
 */
QOR_API QOR_STATUS MFP_GetUidHnd(QOR_HANDLE *handle, uint8_t key_index_1, uint8_t key_index_2,
    uint8_t *uid, uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUidM(QOR_HANDLE *handle, uint8_t key_index_1, uint8_t key_index_2,
    uint8_t *uid, uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUid(uint8_t key_index_1, uint8_t key_index_2, uint8_t *uid,
    uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUidSamHnd(QOR_HANDLE *handle, uint8_t entry_1, uint8_t entry_2,
    uint8_t *uid, uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUidSamKeyM(QOR_HANDLE *handle, uint8_t entry_1, uint8_t entry_2,
    uint8_t *uid, uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUidSamKey(uint8_t entry_1, uint8_t entry_2, uint8_t *uid,
    uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUid_PKHnd(QOR_HANDLE *handle, const uint8_t key_1[16],
    const uint8_t key_2[16], uint8_t *uid, uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUid_PKM(QOR_HANDLE *handle, const uint8_t key_1[16],
    const uint8_t key_2[16], uint8_t *uid, uint8_t *uid_length);
QOR_API QOR_STATUS MFP_GetUid_PK(const uint8_t key_1[16], const uint8_t key_2[16], uint8_t *uid,
    uint8_t *uid_length);
/** @} */

QOR_END_DECLS

#endif
