/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Creating DESFire data files, and deleting files of any kind. The key is the application's master
 * key.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_FILES_H
#define QOR_DESFIRE_FILES_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

/**
 * @name Qor_int_DesfireCreateStdDataFile
 * Creates a standard data file of `file_size` bytes. See DesfireAccessRights for the key numbers.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFileM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_no_auth(uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateStdDataFileHnd
 * The general forms of Qor_int_DesfireCreateStdDataFile().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size,
    uint8_t auth_flag, DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_Hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id, uint32_t file_size,
    uint8_t auth_flag, DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size,
    uint8_t auth_flag, DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireCreateStdDataFile_aes_iso
 * As Qor_int_DesfireCreateStdDataFile(), with the id by which ISO/IEC 7816-4 commands select the
 * file; 0 is none. Mind that the SAM forms also switch secure dynamic messaging (SDM) on, by
 * setting bit 6 of `comm_settings`.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_iso(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_isoM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_iso(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_isoM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_iso(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_iso(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_iso_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_iso_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_iso_PK(const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_iso_PK(const uint8_t key[24],
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM; switches SDM on */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileAesAuthIso(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileAesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM; switches SDM on */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileDesAuthIso(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileDesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM; switches SDM on */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile2k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile2k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM; switches SDM on */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile3k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile3k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_no_auth_iso(uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t iso_file_id,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_no_auth_isoM(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateStdDataFile_aes_iso_sdm
 * As Qor_int_DesfireCreateStdDataFile_aes_iso(), for a file with secure dynamic messaging. Mind
 * that the SAM form leaves it to the caller to set bit 6 of `comm_settings`.
 * @{
 */
/* AES key in the reader; switches SDM on */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_iso_sdm(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_iso_sdmM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller; switches SDM on */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_iso_sdm_PK(const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_aes_iso_sdm_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM; does NOT switch SDM on */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileAesAuthIsoSdm(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFileAesAuthIsoSdmM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateStdDataFile_iso_Hnd
 * The general forms of Qor_int_DesfireCreateStdDataFile_aes_iso().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_iso_Hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size,
    uint8_t auth_flag, DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_des_iso_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_2k3des_iso_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_3k3des_iso_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType; switches SDM on */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile_iso_Hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size,
    uint8_t auth_flag, DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    uint16_t iso_file_id, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireCreateStdDataFile_iso_sdm_Hnd
 * The general forms of Qor_int_DesfireCreateStdDataFile_aes_iso_sdm().
 * @{
 */
/* AES key; switches SDM on */
QOR_API QOR_STATUS Qor_int_DesfireCreateStdDataFile_iso_sdm_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType; does NOT switch SDM on */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateStdDataFile_iso_sdm_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t iso_file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireCreateBackupDataFile_PK
 * Creates a backup data file: one in which a write takes effect whole or not at all.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupdDataFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFile2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFile3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t file_size, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_no_auth(uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint32_t file_size, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_SAM_DesfireCreateBackupDataFileHnd
 * The general forms of Qor_int_DesfireCreateBackupDataFile_aes().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_aes_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_2k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateBackupDataFile_3k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id,
    uint32_t file_size, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateBackupDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t file_size,
    uint8_t auth_flag, DesfireAccessRights access_rights, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireDeleteFile
 * Deletes a file.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile(uint8_t key_index, uint32_t aid, uint8_t file_id,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFileM(QOR_HANDLE *handle, uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_aes(uint8_t key_index, uint32_t aid, uint8_t file_id,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_des(uint8_t key_index, uint32_t aid, uint8_t file_id,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_2k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_3k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[24],
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFileAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFileDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFile2k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFile3k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_no_auth(uint32_t aid, uint8_t file_id,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/** Qor_int_DesfireDeleteFile_no_auth() on the reader given. */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);

/**
 * @name Qor_int_DesfireDeleteFileHnd
 * The general forms of Qor_int_DesfireDeleteFile().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteFile_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

QOR_END_DECLS

#endif
