/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * A DESFire card as a whole: its UID, memory, applications, configuration and signature.
 * Check both the status and `card_status`; <qor/desfire_common.h> explains that, and the names.
 */
#ifndef QOR_DESFIRE_CARD_H
#define QOR_DESFIRE_CARD_H

#include <qor/common.h>
#include <qor/desfire_common.h>

QOR_BEGIN_DECLS

/** The most AIDs that one answer can carry. */
#define QOR_DESFIRE_MAX_APPLICATIONS 83

/**
 * @name Qor_int_GetDesfireUid
 * The card's true UID, which a card with random IDs tells only after authentication with key
 * `key_no` of an application. Without a UID in the answer, `uid` is cleared and `uid_size` is 0;
 * an answer that makes no sense gives QOR_OK with a `card_status` of 0.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_GetDesfireUid(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUidM(QOR_HANDLE *handle, uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_aes(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_aesM(QOR_HANDLE *handle, uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_des(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_desM(QOR_HANDLE *handle, uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_2k3des(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_3k3des(uint8_t key_index, uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_PK(const uint8_t key[16], uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_aes_PK(const uint8_t key[16], uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_des_PK(const uint8_t key[8], uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_2k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_GetDesfireUid_3k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[24],
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_GetDesfireUidAesAuth(uint8_t sam_key_index, uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_GetDesfireUidAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_GetDesfireUidDesAuth(uint8_t sam_key_index, uint32_t aid, uint8_t key_no,
    uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_GetDesfireUidDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_GetDesfireUid2k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_GetDesfireUid2k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_GetDesfireUid3k3desAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_GetDesfireUid3k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t *uid_size, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_GetDesfireUidHnd
 * The general forms of Qor_int_GetDesfireUid().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_GetDesfireUidHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t uid[7],
    uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t uid[7],
    uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t uid[7],
    uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_GetDesfireUid_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t uid[7],
    uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_GetDesfireUidHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t uid[7],
    uint8_t *uid_size, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireFreeMem
 * The card's free memory in bytes. It needs no key. A refusal leaves `free_bytes` alone.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireFreeMemHnd(QOR_HANDLE *handle, uint32_t *free_bytes,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFreeMemM(QOR_HANDLE *handle, uint32_t *free_bytes,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFreeMem(uint32_t *free_bytes, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireFormatCard
 * Deletes every application and file, with the card's master key. That key stays as it is.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard(uint8_t key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCardM(QOR_HANDLE *handle, uint8_t key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_aes(uint8_t key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_des(uint8_t key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_2k3des(uint8_t key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_3k3des(uint8_t key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_PK(const uint8_t key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_aes_PK(const uint8_t key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_aes_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint16_t *card_status, uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_des_PK(const uint8_t key[8], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_des_PK_M(QOR_HANDLE *handle, const uint8_t key[8],
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_2k3des_PK(const uint8_t key[16], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_2k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_3k3des_PK(const uint8_t key[24], uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_3k3des_PK_M(QOR_HANDLE *handle, const uint8_t key[24],
    uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCardAesAuth(uint8_t sam_key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCardAesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCardDesAuth(uint8_t sam_key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCardDesAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCard2k3desAuth(uint8_t sam_key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCard2k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCard3k3desAuth(uint8_t sam_key_index, uint16_t *card_status,
    uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCard3k3desAuthM(QOR_HANDLE *handle, uint8_t sam_key_index,
    uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireFormatCardHnd
 * The general forms of Qor_int_DesfireFormatCard().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireFormatCardHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireFormatCard_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireFormatCardHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint16_t *card_status, uint16_t *exec_time,
    uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireGetApplicationIds
 * Lists the card's applications, with its master key. A refusal leaves `aids` and `count` alone.
 *
 * - `aids`: at most `QOR_DESFIRE_MAX_APPLICATIONS` elements, written.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds(uint8_t key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIdsM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t *aids, uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_aes(uint8_t key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t *aids, uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_des(uint8_t key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t *aids, uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_2k3des(uint8_t key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t *aids, uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_3k3des(uint8_t key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t *aids, uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_PK(const uint8_t key[16], uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint32_t *aids, uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_aes_PK(const uint8_t key[16], uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_des_PK(const uint8_t key[8], uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_2k3des_PK(const uint8_t key[16], uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_3k3des_PK(const uint8_t key[24], uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIdsAesAuth(uint8_t sam_key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIdsAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIdsDesAuth(uint8_t sam_key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIdsDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIds2k3desAuth(uint8_t sam_key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIds2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIds3k3desAuth(uint8_t sam_key_index, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIds3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t *aids, uint8_t *count, uint16_t *card_status,
    uint16_t *exec_time);
/* No authentication */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_no_auth(uint32_t *aids, uint8_t *count,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_no_auth_M(QOR_HANDLE *handle, uint32_t *aids,
    uint8_t *count, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireGetApplicationIdsHnd
 * The general forms of Qor_int_DesfireGetApplicationIds().
 *
 * - `aids`: at most `QOR_DESFIRE_MAX_APPLICATIONS` elements, written.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIdsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t *aids, uint8_t *count, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint32_t *aids, uint8_t *count, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_2k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[16], uint32_t *aids, uint8_t *count,
    uint8_t auth_flag, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireGetApplicationIds_3k3desHnd(QOR_HANDLE *handle,
    uint8_t key_source, uint8_t key_index, const uint8_t key[24], uint32_t *aids, uint8_t *count,
    uint8_t auth_flag, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireGetApplicationIdsHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t *aids, uint8_t *count, uint8_t auth_flag,
    uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireSetConfiguration
 * Configures the card, with its master key. The reader's firmware gives the two bytes their
 * meaning. Some of a card's configuration cannot be undone.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration(uint8_t key_index, uint8_t first, uint8_t second,
    uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfigurationM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t first, uint8_t second, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_aes(uint8_t key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t first, uint8_t second, uint16_t *card_status, uint16_t *exec_time);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_des(uint8_t key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t first, uint8_t second, uint16_t *card_status, uint16_t *exec_time);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_2k3des(uint8_t key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t first, uint8_t second, uint16_t *card_status, uint16_t *exec_time);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_3k3des(uint8_t key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint8_t first, uint8_t second, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_PK(const uint8_t key[16], uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_PK_M(QOR_HANDLE *handle, const uint8_t key[16],
    uint8_t first, uint8_t second, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_aes_PK(const uint8_t key[16], uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_des_PK(const uint8_t key[8], uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_2k3des_PK(const uint8_t key[16], uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_3k3des_PK(const uint8_t key[24], uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfigurationAesAuth(uint8_t sam_key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfigurationAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfigurationDesAuth(uint8_t sam_key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfigurationDesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfiguration2k3desAuth(uint8_t sam_key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfiguration2k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfiguration3k3desAuth(uint8_t sam_key_index, uint8_t first,
    uint8_t second, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfiguration3k3desAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireSetConfigurationHnd
 * The general forms of Qor_int_DesfireSetConfiguration().
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireSetConfigurationHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* DES key */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[8], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* 2K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_2k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* 3K3DES key */
QOR_API QOR_STATUS Qor_int_DesfireSetConfiguration_3k3desHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[24], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfigurationHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint8_t first, uint8_t second, uint16_t *card_status,
    uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireSetConfigurationExHnd
 * Sets one configuration option of an application, or of the card for an `aid` of 0. There is room
 * for 231 bytes of data, and for 234 at card level; more is QOR_PARAMETERS_ERROR.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
/* AES key */
QOR_API QOR_STATUS Qor_int_DesfireSetConfigurationExHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t option, const uint8_t *data,
    uint8_t length, uint16_t *card_status, uint16_t *exec_time);
/* SAM key; sam_key_type is a DesfireKeyType */
QOR_API QOR_STATUS Qor_SAM_DesfireSetConfigurationExHnd(QOR_HANDLE *handle, uint8_t key_source,
    uint8_t key_index, const uint8_t key[16], uint32_t aid, uint8_t option, const uint8_t *data,
    uint8_t length, uint16_t *card_status, uint16_t *exec_time, uint8_t sam_key_type);
/** @} */

/**
 * @name Qor_int_DesfireSetTransactionTimer_aes
 * Sets an application's transaction timer, which limits how long a transaction may stay open.
 * `timer` is the card's code for that limit.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireSetTransactionTimer_aes(uint8_t key_index, uint32_t aid,
    uint8_t timer, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetTransactionTimer_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t timer, uint16_t *card_status, uint16_t *exec_time);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireSetTransactionTimer_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t timer, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_int_DesfireSetTransactionTimer_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t timer, uint16_t *card_status, uint16_t *exec_time);
/* AES key in the SAM */
QOR_API QOR_STATUS Qor_SAM_DesfireSetTransactionTimerAesAuth(uint8_t sam_key_index, uint32_t aid,
    uint8_t timer, uint16_t *card_status, uint16_t *exec_time);
QOR_API QOR_STATUS Qor_SAM_DesfireSetTransactionTimerAesAuthM(QOR_HANDLE *handle,
    uint8_t sam_key_index, uint32_t aid, uint8_t timer, uint16_t *card_status, uint16_t *exec_time);
/** @} */

/**
 * @name Qor_int_DesfireUidReadECCSignature
 * The originality signature and the UID, with zeros after it, of a card that shows its UID openly.
 * `uid` is written even if reading the signature then fails.
 * @{
 */
QOR_API QOR_STATUS Qor_int_DesfireUidReadECCSignature(uint8_t signature[56], uint8_t uid[16],
    uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireUidReadECCSignatureM(QOR_HANDLE *handle, uint8_t signature[56],
    uint8_t uid[16], uint8_t *card_type);
/** @} */

/**
 * @name Qor_int_DesfireRidReadECCSignature_aes
 * The originality signature and the true UID of a card with random IDs, after authentication with
 * key `key_no` of an application. Any failure to get the UID, a wrong key included, is
 * QOR_READING_ERROR. `uid` is written even if reading the signature then fails.
 * @{
 */
/* AES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_aes(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_aesM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
/* DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
/* 2K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_2k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_2k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
/* 3K3DES key in the reader */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_3k3des(uint8_t key_index, uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_3k3desM(QOR_HANDLE *handle, uint8_t key_index,
    uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
/* AES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_aes_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_aes_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56],
    uint8_t *card_type);
/* DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_des_PK(const uint8_t key[8], uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[8], uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56],
    uint8_t *card_type);
/* 2K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_2k3des_PK(const uint8_t key[16], uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_2k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[16], uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56],
    uint8_t *card_type);
/* 3K3DES key from the caller */
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_3k3des_PK(const uint8_t key[24], uint32_t aid,
    uint8_t key_no, uint8_t uid[7], uint8_t signature[56], uint8_t *card_type);
QOR_API QOR_STATUS Qor_int_DesfireRidReadECCSignature_3k3des_PK_M(QOR_HANDLE *handle,
    const uint8_t key[24], uint32_t aid, uint8_t key_no, uint8_t uid[7], uint8_t signature[56],
    uint8_t *card_type);
/** @} */

QOR_END_DECLS

#endif
