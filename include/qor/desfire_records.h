/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * DESFire record files. A linear file fills up; a cyclic one overwrites its oldest record.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_RECORDS_H
#define QOR_DESFIRE_RECORDS_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

enum DesfireRecordFileKind { QOR_DESFIRE_CYCLIC_RECORDS = 0xC0, QOR_DESFIRE_LINEAR_RECORDS = 0xC1 };

/**
 * @name Qor_int_DesfireCreateLinearRecordFile_aes
 * Creates a record file, with the application's master key. `record_size` is in bytes; see
 * DesfireAccessRights for the key numbers.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFile2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFile3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateLinearRecordFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_no_auth(uint32_t aid, uint8_t file_id,
    uint32_t record_size, uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateLinearRecordFile_no_authM(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records,
    uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFileAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFileDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFile2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFile2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFile3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateCyclicRecordFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no, uint8_t read_write_key_no,
    uint8_t change_key_no, DesfireCommSettings comm_settings, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_no_auth(uint32_t aid, uint8_t file_id,
    uint32_t record_size, uint32_t max_records, uint8_t read_key_no, uint8_t write_key_no,
    uint8_t read_write_key_no, uint8_t change_key_no, DesfireCommSettings comm_settings,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateCyclicRecordFile_no_authM(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint32_t record_size, uint32_t max_records, uint8_t read_key_no,
    uint8_t write_key_no, uint8_t read_write_key_no, uint8_t change_key_no,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateRecordFileHnd
 * The general forms of creating a record file. `kind` is a DesfireRecordFileKind.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateRecordFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time, uint8_t kind);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateRecordFile_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time, uint8_t kind);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateRecordFile_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time, uint8_t kind);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateRecordFile_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time, uint8_t kind);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateRecordFileHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t file_id, uint32_t record_size,
    uint32_t max_records, uint8_t auth_flag, DesfireAccessRights access_rights,
    DesfireCommSettings comm_settings, uint16_t *card_status, uint16_t *exec_time,
    uint8_t sam_key_type, uint8_t kind);
/** @} */

/**
 * @name Qor_int_DesfireReadRecords_aes
 * Reads `count` records from record `offset` on, with key `key_no` of the application. The bytes
 * are stored as they arrive, and those that came stay in `data` whatever the outcome. A stream
 * that breaks gives the link's status, one that ends early without a refusal
 * QOR_READING_ERROR, and one that brings too much QOR_BUFFER_OVERFLOW.
 *
 * - `data`: `(size_t)count * record_size` bytes, written.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_aes(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_des(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_2k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_3k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[24],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecordsAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecordsAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecordsDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecordsDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecords2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecords2k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecords3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecords3k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count,
    uint16_t record_size, DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_no_auth(uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint16_t offset, uint16_t count, uint16_t record_size, DesfireCommSettings comm_settings,
    uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_no_authM(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireReadRecordsHnd
 * The general forms of Qor_int_DesfireReadRecords_aes().
 *
 * - `data`: `(size_t)count * record_size` bytes, written.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireReadRecordsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireReadRecords_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireReadRecordsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t count, uint16_t record_size,
    DesfireCommSettings comm_settings, uint8_t *data, uint16_t *card_status, uint16_t *exec_time,
    uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireWriteRecord_aes
 * Writes `length` bytes at `offset` into a new record and commits, with key `key_no` of the
 * application. A transfer that breaks gives the link's status, and one that the reader ends early
 * without a refusal QOR_WRITING_ERROR.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_aes(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_des(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_2k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_3k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[24],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecordAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecordAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecordDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecordDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord2k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord3k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_no_auth(uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint16_t offset, uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_no_authM(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireWriteRecord_TransMac_aes
 * As Qor_int_DesfireWriteRecord_aes(), with the card's proof of the transaction. See
 * DesfireTransMacOption.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_AesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_AesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_DesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_DesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecord_TransMac_3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t offset,
    uint16_t length, DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_no_auth(uint32_t aid, uint8_t key_no,
    uint8_t file_id, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id,
    uint8_t reader_id[16], uint8_t previous_reader_id[16], uint32_t *trans_mac_counter,
    uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_TransMac_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t offset, uint16_t length,
    DesfireCommSettings comm_settings, const uint8_t *data, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/** @} */

/**
 * @name Qor_int_DesfireWriteRecordHnd
 * The general forms of writing a record. `option` is a DesfireTransMacOption; with 0, the four
 * outputs at the end may be null. `commit_reader_id` is not used: the option says it.
 *
 * - `data`: `length` bytes, read.
 * - `reader_id`: `option ? 16 : 0` bytes, written.
 * - `previous_reader_id`: `option ? 16 : 0` bytes, written.
 * - `trans_mac_counter`: `option ? 1 : 0` elements, written.
 * - `trans_mac`: `option ? 8 : 0` bytes, written.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecordHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t commit_reader_id, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t commit_reader_id, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t commit_reader_id, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireWriteRecord_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t commit_reader_id, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireWriteRecordHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t offset, uint16_t length, DesfireCommSettings comm_settings,
    const uint8_t *data, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type,
    uint8_t option, uint8_t commit_reader_id, uint8_t *reader_id, uint8_t *previous_reader_id,
    uint32_t *trans_mac_counter, uint8_t *trans_mac);
/** @} */

/**
 * @name Qor_int_DesfireClearRecordFile
 * Removes all records of a file and commits, with key 0 of the application.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile(uint8_t key_index, uint32_t aid, uint8_t file_id,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aes(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFileAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFileAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFileDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_no_auth(uint32_t aid, uint8_t file_id,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_no_authM(QOR_HANDLE *handle, uint32_t aid,
    uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireClearRecordFile_PK_2
 * As Qor_int_DesfireClearRecordFile(), with key `key_no`.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aes_2(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aes_2M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_des_2(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_des_2M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3des_2(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3des_2M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3des_2(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3des_2M(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_PK_2(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aes_PK_2(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_aes_PK_2M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_des_PK_2(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_des_PK_2M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3des_PK_2(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_2k3des_PK_2M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3des_PK_2(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_3k3des_PK_2M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFileAesAuth_2(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFileAesAuth_2M(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFileDesAuth_2(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFileDesAuth_2M(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile2k3desAuth_2(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile2k3desAuth_2M(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile3k3desAuth_2(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile3k3desAuth_2M(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireClearRecordFile_TransMac_aes
 * As Qor_int_DesfireClearRecordFile_aes_2(), with the card's proof of the transaction. See
 * DesfireTransMacOption.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_aesM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_aes_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_des_PK(const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_AesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_AesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_DesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_DesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordFile_TransMac_3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_no, uint8_t file_id, uint16_t *card_status,
    uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/** @} */

/**
 * @name Qor_int_DesfireClearRecordFile_TransMac_no_auth
 * As Qor_int_DesfireClearRecordFile_TransMac_aes(), without authentication or a key number.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_no_auth(uint32_t aid, uint8_t file_id,
    uint16_t *card_status, uint16_t *exec_time, uint8_t commit_reader_id, uint8_t reader_id[16],
    uint8_t previous_reader_id[16], uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
QOR_API QOR_STATUS Qor_int_DesfireClearRecordFile_TransMac_no_auth_M(QOR_HANDLE *handle,
    uint32_t aid, uint8_t file_id, uint16_t *card_status, uint16_t *exec_time,
    uint8_t commit_reader_id, uint8_t reader_id[16], uint8_t previous_reader_id[16],
    uint32_t *trans_mac_counter, uint8_t trans_mac[8]);
/** @} */

/**
 * @name Qor_int_DesfireClearRecordHnd
 * The general forms of clearing a record file. `option` is a DesfireTransMacOption; with 0, the
 * four outputs after it may be null.
 *
 * - `reader_id`: `option ? 16 : 0` bytes, written.
 * - `previous_reader_id`: `option ? 16 : 0` bytes, written.
 * - `trans_mac_counter`: `option ? 1 : 0` elements, written.
 * - `trans_mac`: `option ? 8 : 0` bytes, written.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireClearRecordHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t *reader_id, uint8_t *previous_reader_id, uint32_t *trans_mac_counter,
    uint8_t *trans_mac);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireClearRecord_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t *reader_id, uint8_t *previous_reader_id, uint32_t *trans_mac_counter,
    uint8_t *trans_mac);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireClearRecord_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t *reader_id, uint8_t *previous_reader_id, uint32_t *trans_mac_counter,
    uint8_t *trans_mac);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireClearRecord_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t *card_status, uint16_t *exec_time, uint8_t option,
    uint8_t *reader_id, uint8_t *previous_reader_id, uint32_t *trans_mac_counter,
    uint8_t *trans_mac);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireClearRecordHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t file_id,
    uint8_t auth_flag, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type,
    uint8_t option, uint8_t *reader_id, uint8_t *previous_reader_id, uint32_t *trans_mac_counter,
    uint8_t *trans_mac);
/** @} */

QOR_END_DECLS

#endif
