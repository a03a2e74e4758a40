/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * DESFire value files, and the file that makes the card sign its transactions.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_VALUES_H
#define QOR_DESFIRE_VALUES_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

/**
 * @name Qor_int_DesfireCreateValueFile
 * Creates a value file that starts at `value`, with the application's master key. `limited_credit`
 * is the card's option byte; see DesfireAccessRights for the key numbers.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile(uint8_t key_index, uint32_t aid, uint8_t file_id,
    int32_t lower_limit, int32_t upper_limit, int32_t value, uint8_t limited_credit,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFileM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit,
    int32_t value, uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit,
    int32_t value, uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit,
    int32_t value, uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFileAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFileDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit,
    int32_t value, uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, int32_t lower_limit, int32_t upper_limit,
    int32_t value, uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_no_auth(uint32_t aid, uint8_t file_id,
    int32_t lower_limit, int32_t upper_limit, int32_t value, uint8_t limited_credit,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, int32_t lower_limit, int32_t upper_limit, int32_t value,
    uint8_t limited_credit, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateValueFileHnd
 * The general forms of Qor_int_DesfireCreateValueFile().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, int32_t lower_limit,
    int32_t upper_limit, int32_t value, uint8_t limited_credit, uint8_t auth_flag,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id, int32_t lower_limit,
    int32_t upper_limit, int32_t value, uint8_t limited_credit, uint8_t auth_flag,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, int32_t lower_limit,
    int32_t upper_limit, int32_t value, uint8_t limited_credit, uint8_t auth_flag,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateValueFile_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id, int32_t lower_limit,
    int32_t upper_limit, int32_t value, uint8_t limited_credit, uint8_t auth_flag,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, int32_t lower_limit,
    int32_t upper_limit, int32_t value, uint8_t limited_credit, uint8_t auth_flag,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireReadValueFile
 * Reads a value file, with key `key_no` of the application. A refusal leaves `value` alone.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFileM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_aes(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_des(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFileAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFileDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, int32_t *value,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireReadValueFileHnd
 * The general forms of Qor_int_DesfireReadValueFile().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadValueFile_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireReadValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, int32_t *value, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireIncreaseValueFile
 * Changes a value by `amount` and commits, with key `key_no` of the application. After any status
 * but QOR_OK the change may have been made or not: read the value before trying again.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFileM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFileM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireIncreaseValueFile_TransMac_aes
 * As Qor_int_DesfireIncreaseValueFile() and Qor_int_DesfireDecreaseValueFile(), with the card's
 * proof of the transaction. See DesfireTransMacOption.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_aesM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_aes_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_des_PK(const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_AesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_AesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_DesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_DesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFile_TransMac_3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_TransMac_no_auth_M(QOR_HANDLE *handle,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_aesM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_aes_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_des_PK(const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_AesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_AesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_DesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_DesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFile_TransMac_3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id,
    DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_TransMac_no_auth_M(QOR_HANDLE *handle,
    uint32_t aid, uint8_t key_no, uint8_t file_id, DesfireCommSettings comm_settings,
    uint32_t amount, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
/** @} */

/**
 * @name Qor_int_DesfireIncreaseValueFileHnd
 * The general forms of changing a value. `option` is a DesfireTransMacOption; with 0, the four
 * outputs after it may be null.
 *
 * - `reader_id`: `option ? 16 : 0` bytes, written.
 * - `previous_reader_id`: `option ? 16 : 0` bytes, written.
 * - `trans_mac_counter`: `option ? 1 : 0` elements, written.
 * - `trans_mac`: `option ? 8 : 0` bytes, written.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t option, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t option, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_2k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t option, uint8_t *reader_id,
    uint8_t *previous_reader_id, uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireIncreaseValueFile_3k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t option, uint8_t *reader_id,
    uint8_t *previous_reader_id, uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireIncreaseValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type, uint8_t option, uint8_t *reader_id,
    uint8_t *previous_reader_id, uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t option, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t option, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_2k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t option, uint8_t *reader_id,
    uint8_t *previous_reader_id, uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireDecreaseValueFile_3k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount,
    uint16_t *card_status, uint16_t *exec_time, uint8_t option, uint8_t *reader_id,
    uint8_t *previous_reader_id, uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireDecreaseValueFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, DesfireCommSettings comm_settings, uint32_t amount, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type, uint8_t option, uint8_t *reader_id,
    uint8_t *previous_reader_id, uint32_t *trans_mac_counter, uint8_t *trans_mac);
/** @} */

/**
 * @name Qor_int_DesfireCreateTransMacFile_aes
 * Creates an application's transaction-MAC file, with its master key. From then on the card signs
 * each commit with the AES key `trans_mac_key`. Nobody can write to the file.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_aes_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16],
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16],
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_2k3des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16],
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_3k3des_M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16],
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint8_t read_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, const uint8_t trans_mac_key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint8_t read_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateTransMacFileHnd
 * The general forms of Qor_int_DesfireCreateTransMacFile_aes().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_des_Hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_2k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateTransMacFile_3k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateTransMacFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    const uint8_t trans_mac_key[16], uint16_t *card_status, uint16_t *exec_time,
    uint8_t sam_key_type);
/** @} */

QOR_END_DECLS

#endif
