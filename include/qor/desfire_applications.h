/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Creating and deleting DESFire applications.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_APPLICATIONS_H
#define QOR_DESFIRE_APPLICATIONS_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

/**
 * @name Qor_int_DesfireCreateAesApplication
 * Creates an application with `key_count` keys, all zeros, of the type in the middle of the name.
 * The key to authenticate with is the card's master key.
 * @{
 */
/* AES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplicationM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* No authentication; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_no_auth(uint32_t aid, uint8_t key_settings,
    uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* No authentication; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_no_auth(uint32_t aid, uint8_t key_settings,
    uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_no_auth_M(QOR_HANDLE *handle, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aesM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aes_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationAesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationDesAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t *card_status, uint16_t *exec_time);
/* No authentication; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_no_auth(uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_no_auth_M(QOR_HANDLE *handle,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateAesApplication_aes_iso
 * As Qor_int_DesfireCreateAesApplication() and its kin, with the names by which ISO/IEC 7816-4
 * commands select the application. A file id or a name length of 0 leaves that name out. Cards
 * take DF names of up to 16 bytes; one that does not even fit the frame is QOR_PARAMETERS_ERROR.
 *
 * - `df_name`: `df_name_length` bytes, read.
 * @{
 */
/* AES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_des_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3des_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3des_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_iso_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_des_iso_PK(const uint8_t key[8],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3des_iso_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_2k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3des_iso_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_3k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationAesAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationAesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationDesAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationDesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication2k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication2k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM; creates AES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication3k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplication3k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication; creates AES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_no_auth_iso(uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_no_auth_isoM(QOR_HANDLE *handle,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aes_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aes_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_des_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3des_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3des_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aes_iso_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_aes_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_des_iso_PK(const uint8_t key[8],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3des_iso_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_2k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3des_iso_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_3k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationAesAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationAesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationDesAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplicationDesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication2k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication2k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM; creates DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication3k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateDesApplication3k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication; creates DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_no_auth_iso(uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateDesApplication_no_auth_isoM(QOR_HANDLE *handle,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aes_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aes_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_des_iso(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3des_iso(uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3des_iso(uint8_t key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3des_isoM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aes_iso_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_aes_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_des_iso_PK(const uint8_t key[8],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3des_iso_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_2k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3des_iso_PK(const uint8_t key[24],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_3k3des_iso_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationAesAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationAesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationDesAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplicationDesAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication2k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication2k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication3k3desAuthIso(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreate3k3desApplication3k3desAuthIsoM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication; creates 3K3DES keys */
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_no_auth_iso(uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreate3k3desApplication_no_auth_isoM(QOR_HANDLE *handle,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireCreateAesApplication_aes_iso_ascd
 * As Qor_int_DesfireCreateAesApplication_aes_iso(), with the firmware's ascd option.
 *
 * - `df_name`: `df_name_length` bytes, read.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_iso_ascd(uint8_t key_index, uint32_t aid,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_iso_ascdM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_iso_ascd_PK(const uint8_t key[16],
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_aes_iso_ascd_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationAesAuthIsoAscd(uint8_t sam_key_index,
    uint32_t aid, uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id,
    const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireCreateAesApplicationAesAuthIsoAscdM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t key_settings, uint8_t key_count,
    uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_SAM_DesfireCreateApplicationHnd
 * The general forms of creating an application. `app_key_type` is the DesfireKeyType of its keys:
 * AES, 3K3DES or DES.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplicationHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag, uint8_t key_settings,
    uint8_t key_count, uint16_t *card_status, uint16_t *exec_time, uint8_t app_key_type);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateApplication_des_Hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t auth_flag, uint8_t key_settings,
    uint8_t key_count, uint16_t *card_status, uint16_t *exec_time, uint8_t app_key_type);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateApplication_2k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time,
    uint8_t app_key_type);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateApplication_3k3des_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t *card_status, uint16_t *exec_time,
    uint8_t app_key_type);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateApplicationHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag, uint8_t key_settings,
    uint8_t key_count, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type,
    uint8_t app_key_type);
/** @} */

/**
 * @name Qor_SAM_DesfireCreateApplication_iso_Hnd
 * The general forms of creating an application with ISO names.
 *
 * - `df_name`: `df_name_length` bytes, read.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_iso_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time, uint8_t app_key_type);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateApplication_des_iso_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time, uint8_t app_key_type);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateApplication_2k3des_iso_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time, uint8_t app_key_type);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateApplication_3k3des_iso_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time, uint8_t app_key_type);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateApplication_iso_Hnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag, uint8_t key_settings,
    uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name, uint8_t df_name_length,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type, uint8_t app_key_type);
/** @} */

/**
 * @name Qor_SAM_DesfireCreateApplication_iso_ascd_Hnd
 * The general forms with ISO names, and with the ascd option when `ascd` is not 0.
 *
 * - `df_name`: `df_name_length` bytes, read.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireCreateAesApplication_iso_ascd_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time, uint8_t app_key_type,
    uint8_t ascd);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireCreateApplication_iso_ascd_Hnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t auth_flag,
    uint8_t key_settings, uint8_t key_count, uint16_t iso_file_id, const uint8_t *df_name,
    uint8_t df_name_length, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type,
    uint8_t app_key_type, uint8_t ascd);
/** @} */

/**
 * @name Qor_int_DesfireDeleteApplication
 * Deletes an application and its files, with the card's master key.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication(uint8_t key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplicationM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_aes(uint8_t key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_des(uint8_t key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_2k3des(uint8_t key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_3k3des(uint8_t key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_PK(const uint8_t key[16], uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_aes_PK(const uint8_t key[16], uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_des_PK(const uint8_t key[8], uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplicationAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplicationAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplicationDesAuth(uint8_t sam_key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplicationDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireDeleteApplication_app_master_PK
 * Deletes an application and its files, with its own master key.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_aes(uint8_t key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_aesM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_des(uint8_t key_index, uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_2k3des(uint8_t key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_2k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_3k3des(uint8_t key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_3k3desM(QOR_HANDLE *handle,
    uint8_t key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_PK(const uint8_t key[16],
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_aes_PK(const uint8_t key[16],
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_des_PK(const uint8_t key[8],
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_2k3des_PK(const uint8_t key[16],
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_3k3des_PK(const uint8_t key[24],
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_app_master_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_AesAuth(uint8_t sam_key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_AesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_DesAuth(uint8_t sam_key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_DesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_2k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_3k3desAuth(uint8_t sam_key_index,
    uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplication_app_master_3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireDeleteApplicationHnd
 * The general forms of deleting an application: with its own master key when `app_master` is not
 * 0, and otherwise with the card's.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplicationHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint16_t *card_status,
    uint16_t *exec_time, uint8_t app_master);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint16_t *card_status,
    uint16_t *exec_time, uint8_t app_master);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_2k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time, uint8_t app_master);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireDeleteApplication_3k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t aid,
    uint16_t *card_status, uint16_t *exec_time, uint8_t app_master);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireDeleteApplicationHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type, uint8_t app_master);
/** @} */

QOR_END_DECLS

#endif
