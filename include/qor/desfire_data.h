/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Reading and writing DESFire standard and backup data files. The key is key `key_no` of the
 * application, and `comm_settings` are the file's.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_DATA_H
#define QOR_DESFIRE_DATA_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

/**
 * @name Qor_int_DesfireReadStdDataFile
 * Reads `length` bytes of a standard or backup data file. The bytes are stored as they arrive, and
 * those that came stay in `data` whatever the outcome. A stream that breaks gives the link's
 * status, one that ends early without a refusal QOR_READING_ERROR, and one that brings more than
 * was asked for QOR_BUFFER_OVERFLOW. So a `length` of 0 is no way to read a whole file: see
 * Qor_int_DesfireGetStdFileSize_aes().
 *
 * - `data`: `length` bytes, written.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStddDataFileM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFileAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFileDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * Another name for Qor_int_DesfireReadStdDataFile_aesM().
 *
 * - `data`: `length` bytes, written.
 */
QOR_API QOR_STATUS Qor_int_DesfireReadStddDataFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);

/**
 * @name Qor_int_DesfireReadStdDataFileHnd
 * The general forms of Qor_int_DesfireReadStdDataFile().
 *
 * - `data`: `length` bytes, written.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadStdDataFile_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireReadStdDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireWriteStdDataFile
 * Writes `length` bytes into a standard data file. After a failure, some of them may be there. A
 * transfer that breaks gives the link's status, and one that the reader ends early without a
 * refusal QOR_WRITING_ERROR.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFileM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireWriteStdDataFileHnd
 * The general forms of Qor_int_DesfireWriteStdDataFile().
 *
 * - `data`: `length` bytes, read.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteStdDataFile_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteStdDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireWriteBackupDataFile_aes
 * Writes `length` bytes into a backup data file. It fails as Qor_int_DesfireWriteStdDataFile()
 * does.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_SAM_DesfireWriteBackupDataFileHnd
 * The general forms of Qor_int_DesfireWriteBackupDataFile_aes().
 *
 * - `data`: `length` bytes, read.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_aes_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint8_t auth_flag, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_2k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint8_t auth_flag, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteBackupDataFile_3k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint8_t auth_flag, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteBackupDataFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

QOR_END_DECLS

#endif
