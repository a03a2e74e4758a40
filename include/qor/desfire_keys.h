/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * DESFire keys: their settings, changing them, and storing them in the reader.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_KEYS_H
#define QOR_DESFIRE_KEYS_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

/** In place of a reader slot, for the general forms that change a key: the key's bytes follow. */
enum { DesfireKeyByPointer = 0xED };

/**
 * @name Qor_int_DesfireGetKeySettings
 * The key settings and the key-count byte of an application or of the card, as the card gives
 * them. The key is that master key. A refusal leaves both outputs alone.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings(uint8_t key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettingsM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_aes(uint8_t key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_des(uint8_t key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_PK(const uint8_t key[16], uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t *key_settings, uint8_t *max_keys,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t *key_settings, uint8_t *max_keys,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettingsAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettingsAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettingsDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettingsDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettings2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettings2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t *key_settings, uint8_t *max_keys,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettings3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettings3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t *key_settings, uint8_t *max_keys,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireGetKeySettings_no_auth
 * As Qor_int_DesfireGetKeySettings(), where the card tells them to everyone.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_no_auth(uint32_t aid, uint8_t *key_settings,
    uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t *key_settings, uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * The general AES form of Qor_int_DesfireGetKeySettings(). With `no_auth` other than 0 the reader
 * does not authenticate.
 */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t *key_settings,
    uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time, uint8_t no_auth);

/**
 * @name Qor_SAM_DesfireGetKeySettingsHnd
 * The other general forms of Qor_int_DesfireGetKeySettings().
 * @{
 */
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t *key_settings, uint8_t *max_keys,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t *key_settings,
    uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetKeySettings_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t *key_settings,
    uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireGetKeySettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t *key_settings,
    uint8_t *max_keys, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireChangeKeySettings
 * Changes the key settings of an application or of the card, with that master key.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettingsM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettingsAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettingsAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettingsDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettingsDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettings2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettings2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettings3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettings3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireChangeKeySettingsHnd
 * The general forms of Qor_int_DesfireChangeKeySettings().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_2k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeySettings_3k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid,
    uint8_t key_settings, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKeySettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_settings,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireChangeAesKey_aes
 * Authenticates with key `auth_key_no` of an application and changes its key `key_no` from the old
 * key to the new one. All three are in slots of the reader; a slot above 15 is
 * QOR_PARAMETERS_ERROR. The name has the type of the new key, and then that of the other two.
 * @{
 */
/* From AES to AES */
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey_aes(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey_aesM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* From DES to DES */
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_des(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_desM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* From DES to 2K3DES */
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_des(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_desM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* From 2K3DES to DES */
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_2k3des(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_2k3desM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* From 2K3DES to 2K3DES */
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_2k3des(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_2k3desM(QOR_HANDLE *handle,
    uint8_t auth_key_index, uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    uint8_t key_no, uint8_t old_key_index, uint16_t *card_status, uint16_t *exec_time);
/* From 3K3DES to 3K3DES */
QOR_API QOR_STATUS Qor_int_DesfireChange3K3DesKey_3k3des(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChange3K3DesKey_3k3desM(QOR_HANDLE *handle,
    uint8_t auth_key_index, uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    uint8_t key_no, uint8_t old_key_index, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/** Another name for Qor_int_DesfireChangeAesKey_aes(). */
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey_A(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);

/**
 * @name Qor_int_DesfireChangeAesKey_aes_PK
 * As Qor_int_DesfireChangeAesKey_aes() and its kin, with all three keys from the caller.
 * @{
 */
/* From AES to AES */
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey_aes_PK(const uint8_t auth_key[16], uint32_t aid,
    uint8_t auth_key_no, const uint8_t new_key[16], uint8_t key_no, const uint8_t old_key[16],
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t auth_key[16], uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[16],
    uint8_t key_no, const uint8_t old_key[16], uint16_t *card_status, uint16_t *exec_time);
/* From DES to DES */
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_des_PK(const uint8_t auth_key[8], uint32_t aid,
    uint8_t auth_key_no, const uint8_t new_key[8], uint8_t key_no, const uint8_t old_key[8],
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_des_PK_M(QOR_HANDLE *handle,
    const uint8_t auth_key[8], uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[8],
    uint8_t key_no, const uint8_t old_key[8], uint16_t *card_status, uint16_t *exec_time);
/* From DES to 2K3DES */
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_des_PK(const uint8_t auth_key[8], uint32_t aid,
    uint8_t auth_key_no, const uint8_t new_key[16], uint8_t key_no, const uint8_t old_key[8],
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_des_PK_M(QOR_HANDLE *handle,
    const uint8_t auth_key[8], uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[16],
    uint8_t key_no, const uint8_t old_key[8], uint16_t *card_status, uint16_t *exec_time);
/* From 2K3DES to DES */
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_2k3des_PK(const uint8_t auth_key[16], uint32_t aid,
    uint8_t auth_key_no, const uint8_t new_key[8], uint8_t key_no, const uint8_t old_key[16],
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeDesKey_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t auth_key[16], uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[8],
    uint8_t key_no, const uint8_t old_key[16], uint16_t *card_status, uint16_t *exec_time);
/* From 2K3DES to 2K3DES */
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_2k3des_PK(const uint8_t auth_key[16],
    uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[16], uint8_t key_no,
    const uint8_t old_key[16], uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChange2K3DesKey_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t auth_key[16], uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[16],
    uint8_t key_no, const uint8_t old_key[16], uint16_t *card_status, uint16_t *exec_time);
/* From 3K3DES to 3K3DES */
QOR_API QOR_STATUS Qor_int_DesfireChange3K3DesKey_3k3des_PK(const uint8_t auth_key[24],
    uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[24], uint8_t key_no,
    const uint8_t old_key[24], uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChange3K3DesKey_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t auth_key[24], uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[24],
    uint8_t key_no, const uint8_t old_key[24], uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireChangeAesKey_PK
 * Another name for Qor_int_DesfireChangeAesKey_aes_PK().
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey_PK(const uint8_t auth_key[16], uint32_t aid,
    uint8_t auth_key_no, const uint8_t new_key[16], uint8_t key_no, const uint8_t old_key[16],
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey_PK_M(QOR_HANDLE *handle, const uint8_t auth_key[16],
    uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[16], uint8_t key_no,
    const uint8_t old_key[16], uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireChangeAesKey
 * As Qor_int_DesfireChangeAesKey_aes(), with the new and the old key from the caller.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKey(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, const uint8_t new_key[16], uint8_t key_no, const uint8_t old_key[16],
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKeyM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint32_t aid, uint8_t auth_key_no, const uint8_t new_key[16], uint8_t key_no,
    const uint8_t old_key[16], uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_SAM_DesfireChangeAesKey_AesAuth
 * As Qor_int_DesfireChangeAesKey_aes() and its kin, with all three keys in entries of the SAM.
 * @{
 */
/* From AES to AES */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeAesKey_AesAuth(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeKey_AesAuthM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* From DES to DES */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeDesKey_DesAuth(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeDesKey_DesAuthM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* From DES to 2K3DES */
QOR_API QOR_STATUS Qor_SAM_DesfireChange2k3desKey_DesAuth(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChange2k3desKey_DesAuthM(QOR_HANDLE *handle,
    uint8_t auth_key_index, uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    uint8_t key_no, uint8_t old_key_index, uint16_t *card_status, uint16_t *exec_time);
/* From 2K3DES to DES */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeDesKey_2k3desAuth(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeDesKey_2k3desAuthM(QOR_HANDLE *handle,
    uint8_t auth_key_index, uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    uint8_t key_no, uint8_t old_key_index, uint16_t *card_status, uint16_t *exec_time);
/* From 2K3DES to 2K3DES */
QOR_API QOR_STATUS Qor_SAM_DesfireChange2k3desKey_2k3desAuth(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChange2k3desKey_2k3desAuthM(QOR_HANDLE *handle,
    uint8_t auth_key_index, uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    uint8_t key_no, uint8_t old_key_index, uint16_t *card_status, uint16_t *exec_time);
/* From 3K3DES to 3K3DES */
QOR_API QOR_STATUS Qor_SAM_DesfireChange3k3desKey_3k3desAuth(uint8_t auth_key_index, uint32_t aid,
    uint8_t auth_key_no, uint8_t new_key_index, uint8_t key_no, uint8_t old_key_index,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChange3k3desKey_3k3desAuthM(QOR_HANDLE *handle,
    uint8_t auth_key_index, uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    uint8_t key_no, uint8_t old_key_index, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireChangeMasterKey
 * Changes the card's master key, and with it perhaps its type. The types are DesfireKeyTypes.
 * @{
 */
/* Both keys in slots 0 to 15 of the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeMasterKey(uint8_t auth_key_index, uint8_t auth_key_type,
    uint8_t new_key_index, uint8_t new_key_type, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeMasterKeyM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint8_t auth_key_type, uint8_t new_key_index, uint8_t new_key_type, uint16_t *card_status,
    uint16_t *exec_time);
/* Both keys in entries of the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeMasterKey(uint8_t auth_key_index, uint8_t auth_key_type,
    uint8_t new_key_index, uint8_t new_key_type, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeMasterKeyM(QOR_HANDLE *handle, uint8_t auth_key_index,
    uint8_t auth_key_type, uint8_t new_key_index, uint8_t new_key_type, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireChangeMasterKey_PK
 * As Qor_int_DesfireChangeMasterKey(), with both keys from the caller.
 *
 * - `auth_key`: `QOR_DESFIRE_KEY_SIZE(auth_key_type)` bytes, read.
 * - `new_key`: `QOR_DESFIRE_KEY_SIZE(new_key_type)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireChangeMasterKey_PK(const uint8_t *auth_key, uint8_t auth_key_type,
    const uint8_t *new_key, uint8_t new_key_type, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeMasterKey_PK_M(QOR_HANDLE *handle, const uint8_t *auth_key,
    uint8_t auth_key_type, const uint8_t *new_key, uint8_t new_key_type, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * The general form of changing a key. An index of 0 to 15 is a slot of the reader. Any other, such
 * as DesfireKeyByPointer, stands for the bytes after it: QOR_PARAMETERS_ERROR if they are null.
 * With `slots_only` other than 0, each index is a slot, up to 127, and no bytes are used.
 *
 * - `auth_key`: `QOR_DESFIRE_KEY_SIZE(auth_key_type)` bytes, read; may be null.
 * - `new_key`: `QOR_DESFIRE_KEY_SIZE(new_key_type)` bytes, read; may be null.
 * - `old_key`: `QOR_DESFIRE_KEY_SIZE(auth_key_type)` bytes, read; may be null.
 */
QOR_API QOR_STATUS Qor_int_DesfireChangeKeyHnd(QOR_HANDLE *handle, uint8_t auth_key_index,
    const uint8_t *auth_key, uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    const uint8_t *new_key, uint8_t key_no, uint8_t old_key_index, const uint8_t *old_key,
    uint16_t *card_status, uint16_t *exec_time, uint8_t slots_only, uint8_t auth_key_type,
    uint8_t new_key_type);

/**
 * As Qor_int_DesfireChangeKeyHnd(), for AES keys.
 *
 * - `auth_key`: may be null.
 * - `new_key`: may be null.
 * - `old_key`: may be null.
 */
QOR_API QOR_STATUS Qor_int_DesfireChangeAesKeyHnd(QOR_HANDLE *handle, uint8_t auth_key_index,
    const uint8_t auth_key[16], uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    const uint8_t new_key[16], uint8_t key_no, uint8_t old_key_index, const uint8_t old_key[16],
    uint16_t *card_status, uint16_t *exec_time, uint8_t slots_only);

/**
 * The general form for keys of any type in entries of the SAM. The three pointers are not used.
 *
 * - `auth_key`: may be null.
 * - `new_key`: may be null.
 * - `old_key`: may be null.
 */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeAesKeyHnd(QOR_HANDLE *handle, uint8_t auth_key_index,
    const uint8_t auth_key[16], uint32_t aid, uint8_t auth_key_no, uint8_t new_key_index,
    const uint8_t new_key[16], uint8_t key_no, uint8_t old_key_index, const uint8_t old_key[16],
    uint16_t *card_status, uint16_t *exec_time, uint8_t auth_key_type, uint8_t new_key_type);

/**
 * @name Qor_int_DesfireWriteKey
 * Stores a key of a DesfireKeyType in a slot of the reader, and returns the reader's verdict. For
 * an unknown type no key bytes are sent.
 *
 * - `key`: `QOR_DESFIRE_KEY_SIZE(key_type)` bytes, read.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireWriteKeyHnd(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t *key, uint8_t key_type);
QOR_API QOR_STATUS Qor_int_DesfireWriteKeyM(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t *key, uint8_t key_type);
QOR_API QOR_STATUS Qor_int_DesfireWriteKey(uint8_t key_index, const uint8_t *key, uint8_t key_type);
/** @} */

/**
 * @name Qor_int_DesfireWriteAesKey
 * As Qor_int_DesfireWriteKey(), for an AES key. While the handle's `settings_in_eeprom` is set it
 * writes the reader's EEPROM instead, and a slot above 15 is QOR_MAX_KEY_INDEX_EXCEEDED.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireWriteAesKeyHnd(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t key[16]);
QOR_API QOR_STATUS Qor_int_DesfireWriteAesKeyM(QOR_HANDLE *handle, uint8_t key_index,
    const uint8_t key[16]);
QOR_API QOR_STATUS Qor_int_DesfireWriteAesKey(uint8_t key_index, const uint8_t key[16]);
/** @} */

/**
 * Turns the card's master key from the factory's DES key of zeros into the AES key of zeros, on
 * the default reader. The host does the cryptography here, so the result is that of
 * mifare_desfire_authenticate() or mifare_desfire_change_key(): 0 for success, and otherwise for
 * example the card's own status byte, 1000 or 1001 for a wrong key, or 0xFFFFFFFF for a failed
 * exchange. A reader that cannot start its I-block channel gives its usual status.
 */
QOR_API QOR_STATUS DES_to_AES_key_type(void);

/** The way back from DES_to_AES_key_type(), with the same kinds of result. */
QOR_API QOR_STATUS AES_to_DES_key_type(void);

QOR_END_DECLS

#endif
