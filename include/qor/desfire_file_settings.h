/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Reading and changing the settings of DESFire files, secure dynamic messaging (SDM) included.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_FILE_SETTINGS_H
#define QOR_DESFIRE_FILE_SETTINGS_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

enum QOR_DESFIRE_FILE_TYPE {
  QOR_DESFIRE_STANDARD_FILE = 0,
  QOR_DESFIRE_BACKUP_FILE = 1,
  QOR_DESFIRE_VALUE_FILE = 2,
  QOR_DESFIRE_LINEAR_RECORD_FILE = 3,
  QOR_DESFIRE_CYCLIC_RECORD_FILE = 4,
  QOR_DESFIRE_TRANS_MAC_FILE = 5
};

/** The status of asking for the SDM settings of another kind of file. It has no text. */
#define QOR_DESFIRE_NOT_A_STANDARD_FILE 3011

/**
 * @name Qor_int_DesfireGetFileSettings_aes
 * A file's QOR_DESFIRE_FILE_TYPE, its communication settings and access rights, and the details of
 * its type. The outputs from `file_size` to `trans_mac_key_version` are cleared first, so those of
 * other types are 0; the ones before them are written only when the card gives the settings.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_aes_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_2k3des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_3k3des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t *file_type,
    DesfireCommSettings *comm_settings, uint8_t *read_key_no, uint8_t *write_key_no,
    uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size, int32_t *lower_limit,
    int32_t *upper_limit, int32_t *limited_credit_value, uint8_t *limited_credit_enabled,
    uint32_t *record_size, uint32_t *max_records, uint32_t *current_records,
    uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t *file_type,
    DesfireCommSettings *comm_settings, uint8_t *read_key_no, uint8_t *write_key_no,
    uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size, int32_t *lower_limit,
    int32_t *upper_limit, int32_t *limited_credit_value, uint8_t *limited_credit_enabled,
    uint32_t *record_size, uint32_t *max_records, uint32_t *current_records,
    uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint8_t *file_type,
    DesfireCommSettings *comm_settings, uint8_t *read_key_no, uint8_t *write_key_no,
    uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size, int32_t *lower_limit,
    int32_t *upper_limit, int32_t *limited_credit_value, uint8_t *limited_credit_enabled,
    uint32_t *record_size, uint32_t *max_records, uint32_t *current_records,
    uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettings2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettings2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint8_t *file_type,
    DesfireCommSettings *comm_settings, uint8_t *read_key_no, uint8_t *write_key_no,
    uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size, int32_t *lower_limit,
    int32_t *upper_limit, int32_t *limited_credit_value, uint8_t *limited_credit_enabled,
    uint32_t *record_size, uint32_t *max_records, uint32_t *current_records,
    uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettings3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettings3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint8_t *file_type,
    DesfireCommSettings *comm_settings, uint8_t *read_key_no, uint8_t *write_key_no,
    uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size, int32_t *lower_limit,
    int32_t *upper_limit, int32_t *limited_credit_value, uint8_t *limited_credit_enabled,
    uint32_t *record_size, uint32_t *max_records, uint32_t *current_records,
    uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_no_auth(uint32_t aid, uint8_t file_id,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireGetFileSettingsHnd
 * The general forms of Qor_int_DesfireGetFileSettings_aes().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettings_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    int32_t *lower_limit, int32_t *upper_limit, int32_t *limited_credit_value,
    uint8_t *limited_credit_enabled, uint32_t *record_size, uint32_t *max_records,
    uint32_t *current_records, uint8_t *trans_mac_key_option, uint8_t *trans_mac_key_version,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireGetStdFileSize_aes
 * The size of a standard data file, or 0 when the card refuses. For any other kind of file the
 * status is DESFIRE_CARD_FILE_NOT_FOUND; the size of a backup data file is written all the same.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_aes_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_2k3des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_3k3des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t *file_size,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint32_t *file_size,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSizeAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSizeAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSizeDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSizeDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSize2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSize2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t *file_size,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSize3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetStdFileSize3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t *file_size,
    uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_no_auth(uint32_t aid, uint8_t file_id,
    uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetStdFileSize_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint32_t *file_size, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireGetFileSettingsSdm_aes
 * The settings of a standard data file with those of its SDM. The outputs from `file_size` to
 * `counter_limit` are cleared first, so what the file does not have is 0. For another kind of file
 * the status is QOR_DESFIRE_NOT_A_STANDARD_FILE, with `file_type` and `card_status` set.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettingsSdm_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    uint8_t *sdm_enabled, uint8_t *uid_mirror, uint8_t *counter_mirror,
    uint8_t *counter_limit_enabled, uint8_t *enc_file_data, uint8_t *meta_read_key_no,
    uint8_t *file_read_key_no, uint8_t *counter_key_no, uint32_t *uid_offset,
    uint32_t *counter_offset, uint32_t *picc_data_offset, uint32_t *mac_input_offset,
    uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettingsSdm_aes_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings,
    uint8_t *read_key_no, uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no,
    uint32_t *file_size, uint8_t *sdm_enabled, uint8_t *uid_mirror, uint8_t *counter_mirror,
    uint8_t *counter_limit_enabled, uint8_t *enc_file_data, uint8_t *meta_read_key_no,
    uint8_t *file_read_key_no, uint8_t *counter_key_no, uint32_t *uid_offset,
    uint32_t *counter_offset, uint32_t *picc_data_offset, uint32_t *mac_input_offset,
    uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettingsSdm_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    uint8_t *sdm_enabled, uint8_t *uid_mirror, uint8_t *counter_mirror,
    uint8_t *counter_limit_enabled, uint8_t *enc_file_data, uint8_t *meta_read_key_no,
    uint8_t *file_read_key_no, uint8_t *counter_key_no, uint32_t *uid_offset,
    uint32_t *counter_offset, uint32_t *picc_data_offset, uint32_t *mac_input_offset,
    uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettingsSdm_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t *file_type,
    DesfireCommSettings *comm_settings, uint8_t *read_key_no, uint8_t *write_key_no,
    uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size, uint8_t *sdm_enabled,
    uint8_t *uid_mirror, uint8_t *counter_mirror, uint8_t *counter_limit_enabled,
    uint8_t *enc_file_data, uint8_t *meta_read_key_no, uint8_t *file_read_key_no,
    uint8_t *counter_key_no, uint32_t *uid_offset, uint32_t *counter_offset,
    uint32_t *picc_data_offset, uint32_t *mac_input_offset, uint32_t *enc_offset,
    uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsSdmAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    uint8_t *sdm_enabled, uint8_t *uid_mirror, uint8_t *counter_mirror,
    uint8_t *counter_limit_enabled, uint8_t *enc_file_data, uint8_t *meta_read_key_no,
    uint8_t *file_read_key_no, uint8_t *counter_key_no, uint32_t *uid_offset,
    uint32_t *counter_offset, uint32_t *picc_data_offset, uint32_t *mac_input_offset,
    uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsSdmAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint8_t *file_type,
    DesfireCommSettings *comm_settings, uint8_t *read_key_no, uint8_t *write_key_no,
    uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size, uint8_t *sdm_enabled,
    uint8_t *uid_mirror, uint8_t *counter_mirror, uint8_t *counter_limit_enabled,
    uint8_t *enc_file_data, uint8_t *meta_read_key_no, uint8_t *file_read_key_no,
    uint8_t *counter_key_no, uint32_t *uid_offset, uint32_t *counter_offset,
    uint32_t *picc_data_offset, uint32_t *mac_input_offset, uint32_t *enc_offset,
    uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireGetFileSettingsSdmHnd
 * The general forms of Qor_int_DesfireGetFileSettingsSdm_aes().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireGetFileSettingsSdmHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    uint8_t *sdm_enabled, uint8_t *uid_mirror, uint8_t *counter_mirror,
    uint8_t *counter_limit_enabled, uint8_t *enc_file_data, uint8_t *meta_read_key_no,
    uint8_t *file_read_key_no, uint8_t *counter_key_no, uint32_t *uid_offset,
    uint32_t *counter_offset, uint32_t *picc_data_offset, uint32_t *mac_input_offset,
    uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit,
    uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireGetFileSettingsSdmHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint8_t *file_type, DesfireCommSettings *comm_settings, uint8_t *read_key_no,
    uint8_t *write_key_no, uint8_t *read_write_key_no, uint8_t *change_key_no, uint32_t *file_size,
    uint8_t *sdm_enabled, uint8_t *uid_mirror, uint8_t *counter_mirror,
    uint8_t *counter_limit_enabled, uint8_t *enc_file_data, uint8_t *meta_read_key_no,
    uint8_t *file_read_key_no, uint8_t *counter_key_no, uint32_t *uid_offset,
    uint32_t *counter_offset, uint32_t *picc_data_offset, uint32_t *mac_input_offset,
    uint32_t *enc_offset, uint32_t *enc_length, uint32_t *mac_offset, uint32_t *counter_limit,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireChangeFileSettings_aes
 * Changes a file's communication settings and access rights.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettings2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettings2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettings3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettings3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireChangeFileSettingsHnd
 * The general forms of Qor_int_DesfireChangeFileSettings_aes().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireCommSettings comm_settings, DesfireAccessRights access_rights, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id,
    DesfireCommSettings comm_settings, DesfireAccessRights access_rights, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_2k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireCommSettings comm_settings, DesfireAccessRights access_rights, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettings_3k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id,
    DesfireCommSettings comm_settings, DesfireAccessRights access_rights, uint16_t *card_status,
    uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireCommSettings comm_settings, DesfireAccessRights access_rights, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireChangeFileSettingsSdm
 * Changes a standard data file's settings together with those of its SDM. The four switches are on
 * when they are not 0. Only the numbers that the switches and keys call for are used:
 * - `meta_read_key_no` 14: `uid_offset` and `counter_offset`, each with its mirror;
 * - `meta_read_key_no` below 14: `picc_data_offset`;
 * - `file_read_key_no` other than 15: `mac_input_offset` and `mac_offset`, and with
 *   `enc_file_data` also `enc_offset` and `enc_length`;
 * - `counter_limit_enabled`: `counter_limit`.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettingsSdm(uint8_t key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint8_t uid_mirror, uint8_t counter_mirror,
    uint8_t counter_limit_enabled, uint8_t enc_file_data, uint8_t meta_read_key_no,
    uint8_t file_read_key_no, uint8_t counter_key_no, uint32_t uid_offset, uint32_t counter_offset,
    uint32_t picc_data_offset, uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length,
    uint32_t mac_offset, uint32_t counter_limit, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettingsSdmM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no, uint8_t uid_mirror,
    uint8_t counter_mirror, uint8_t counter_limit_enabled, uint8_t enc_file_data,
    uint8_t meta_read_key_no, uint8_t file_read_key_no, uint8_t counter_key_no, uint32_t uid_offset,
    uint32_t counter_offset, uint32_t picc_data_offset, uint32_t mac_input_offset,
    uint32_t enc_offset, uint32_t enc_length, uint32_t mac_offset, uint32_t counter_limit,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettingsSdm_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint8_t uid_mirror, uint8_t counter_mirror,
    uint8_t counter_limit_enabled, uint8_t enc_file_data, uint8_t meta_read_key_no,
    uint8_t file_read_key_no, uint8_t counter_key_no, uint32_t uid_offset, uint32_t counter_offset,
    uint32_t picc_data_offset, uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length,
    uint32_t mac_offset, uint32_t counter_limit, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettingsSdm_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    uint8_t uid_mirror, uint8_t counter_mirror, uint8_t counter_limit_enabled,
    uint8_t enc_file_data, uint8_t meta_read_key_no, uint8_t file_read_key_no,
    uint8_t counter_key_no, uint32_t uid_offset, uint32_t counter_offset, uint32_t picc_data_offset,
    uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length, uint32_t mac_offset,
    uint32_t counter_limit, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsSdm(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, uint8_t uid_mirror, uint8_t counter_mirror,
    uint8_t counter_limit_enabled, uint8_t enc_file_data, uint8_t meta_read_key_no,
    uint8_t file_read_key_no, uint8_t counter_key_no, uint32_t uid_offset, uint32_t counter_offset,
    uint32_t picc_data_offset, uint32_t mac_input_offset, uint32_t enc_offset, uint32_t enc_length,
    uint32_t mac_offset, uint32_t counter_limit, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsSdmM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, DesfireCommSettings comm_settings, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no, uint8_t uid_mirror,
    uint8_t counter_mirror, uint8_t counter_limit_enabled, uint8_t enc_file_data,
    uint8_t meta_read_key_no, uint8_t file_read_key_no, uint8_t counter_key_no, uint32_t uid_offset,
    uint32_t counter_offset, uint32_t picc_data_offset, uint32_t mac_input_offset,
    uint32_t enc_offset, uint32_t enc_length, uint32_t mac_offset, uint32_t counter_limit,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireChangeFileSettingsSdmHnd
 * The general forms of Qor_int_DesfireChangeFileSettingsSdm(). `sdm` is the card's own encoding,
 * from the SDM options byte on; more than 228 bytes is QOR_PARAMETERS_ERROR.
 *
 * - `sdm`: `sdm_length` bytes, read.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireChangeFileSettingsSdmHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireCommSettings comm_settings, DesfireAccessRights access_rights, const uint8_t *sdm,
    uint8_t sdm_length, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireChangeFileSettingsSdmHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireCommSettings comm_settings, DesfireAccessRights access_rights, const uint8_t *sdm,
    uint8_t sdm_length, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

QOR_END_DECLS

#endif
