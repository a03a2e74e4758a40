/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Electronic passports and identity cards (ICAO 9303) with basic access control (BAC).
 *
 * Take the card into ISO 14443-4 mode with SetISO14443_4_Mode(). Then either let
 * MRTD_SessionInit(), MRTD_ReadDocumentData() and MRTD_SessionClose() do the work, or
 * authenticate with MRTDAppSelectAndAuthenticateBac(), read the files you want, and call
 * MRTDValidate() last. A process has one session; the second way works on many readers at once.
 *
 * A chip's refusal is QOR_APDU_SW_TAG | SW1 << 8 | SW2. An answer that is not the chip's, or was
 * changed on its way, is MRTD_SECURE_CHANNEL_SESSION_FAILED.
 */
#ifndef QOR_TRAVEL_DOCUMENT_H
#define QOR_TRAVEL_DOCUMENT_H

#include <qor/common.h>
#include <qor/mrz.h>

QOR_BEGIN_DECLS

/**
 * @name MRTD_SessionInit
 * Opens the process's one session with the document in the field. The arguments are as for
 * MRTD_MRZDataToMRZProtoKey(); most chips answer wrong ones with QOR_APDU_SW_OPERATION_IS_FAILED.
 * A session that was open is closed, whatever the outcome.
 * @{
 */
QOR_API QOR_STATUS MRTD_SessionInitHnd(QOR_HANDLE *handle, const char *document_number,
    const char *date_of_birth, const char *date_of_expiry);
QOR_API QOR_STATUS MRTD_SessionInit(const char *document_number, const char *date_of_birth,
    const char *date_of_expiry);
/** @} */

/**
 * @name MRTD_ReadDocumentData
 * Reads the zone and the face of the session's document, and validates it as MRTDValidate() does,
 * against the folder "./csca". The text is that of MRZDataToJSON(), with the booleans
 * document_integrity and csca_root_validity at its end (see MRTDValidateHnd()).
 *
 * The document is genuine only when the status is QOR_OK. The text is complete after a failed
 * validation too, and then at least one of the two booleans is false.
 *
 * `length` is the size of the buffer, and receives the length of the text; 41,000 bytes are always
 * enough. Neither is written after these failures:
 * - MRTD_SESSION_NOT_INITIALIZED, or a failure to read DG1 or DG2;
 * - MRTD_EF_DG_WRONG_DATA for a malformed DG1, or an image above 29,997 bytes;
 * - QOR_PARAMETERS_ERROR for a zone that is neither TD1 nor TD3;
 * - QOR_BUFFER_OVERFLOW when the description does not fit, QOR_NO_MEMORY_ERROR when the two
 *   booleans do not.
 *
 * - `json`: `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS MRTD_ReadDocumentDataHnd(QOR_HANDLE *handle, char *json, uint32_t *length);
QOR_API QOR_STATUS MRTD_ReadDocumentData(char *json, uint32_t *length);
/** @} */

/**
 * @name MRTD_SessionClose
 * Wipes the session's keys and deselects the card. Succeeds also when the card has left.
 * @{
 */
QOR_API QOR_STATUS MRTD_SessionCloseHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS MRTD_SessionClose(void);
/** @} */

/**
 * @name MRTDAppSelectAndAuthenticateBac
 * Selects the travel-document application and runs BAC with a proto key from <qor/mrz.h>. Gives
 * the session keys and the send sequence counter that the functions below take. Each of them
 * moves the counter on, also when it fails.
 * @{
 */
QOR_API QOR_STATUS MRTDAppSelectAndAuthenticateBacHnd(QOR_HANDLE *handle,
    const uint8_t proto_key[25], uint8_t ks_enc[16], uint8_t ks_mac[16], uint64_t *ssc);
QOR_API QOR_STATUS MRTDAppSelectAndAuthenticateBacM(QOR_HANDLE *handle, const uint8_t proto_key[25],
    uint8_t ks_enc[16], uint8_t ks_mac[16], uint64_t *ssc);
QOR_API QOR_STATUS MRTDAppSelectAndAuthenticateBac(const uint8_t proto_key[25], uint8_t ks_enc[16],
    uint8_t ks_mac[16], uint64_t *ssc);
/** @} */

/**
 * @name MRTDFileReadBacToHeap
 * Reads a whole file: 01 1E is EF.COM, 01 1D is EF.SOD, and 01 n is data group n. The caller
 * releases it with VXFree(); it is null after a failure.
 *
 * QOR_APDU_SW_SECURITY_STATUS_NOT_SATISFIED for a group that needs extended access control (EAC),
 * QOR_PARAMETERS_ERROR for a malformed answer or a file with more than 65,535 bytes of contents,
 * and QOR_READING_ERROR when the chip gives nothing, or more than it was asked for.
 *
 * - `file`: allocated on success; release it with VXFree().
 * @{
 */
QOR_API QOR_STATUS MRTDFileReadBacToHeapHnd(QOR_HANDLE *handle, const uint8_t file_id[2],
    uint8_t **file, uint32_t *length, const uint8_t ks_enc[16], const uint8_t ks_mac[16],
    uint64_t *ssc);
QOR_API QOR_STATUS MRTDFileReadBacToHeapM(QOR_HANDLE *handle, const uint8_t file_id[2],
    uint8_t **file, uint32_t *length, const uint8_t ks_enc[16], const uint8_t ks_mac[16],
    uint64_t *ssc);
QOR_API QOR_STATUS MRTDFileReadBacToHeap(const uint8_t file_id[2], uint8_t **file, uint32_t *length,
    const uint8_t ks_enc[16], const uint8_t ks_mac[16], uint64_t *ssc);
/** @} */

/**
 * @name MRTD_SOD_CertToHeap
 * Reads EF.SOD and gives the Document Signer's certificate from it, followed by any others that
 * the file has, in DER and not yet verified. The caller releases them with VXFree().
 * MRTD_WARNING_DOES_NOT_CONTAINS_DS_CERT when there is none.
 *
 * - `certificate`: allocated on success; release it with VXFree().
 * @{
 */
QOR_API QOR_STATUS MRTD_SOD_CertToHeapHnd(QOR_HANDLE *handle, uint8_t **certificate,
    uint32_t *length, const uint8_t ks_enc[16], const uint8_t ks_mac[16], uint64_t *ssc);
QOR_API QOR_STATUS MRTD_SOD_CertToHeapM(QOR_HANDLE *handle, uint8_t **certificate, uint32_t *length,
    const uint8_t ks_enc[16], const uint8_t ks_mac[16], uint64_t *ssc);
QOR_API QOR_STATUS MRTD_SOD_CertToHeap(uint8_t **certificate, uint32_t *length,
    const uint8_t ks_enc[16], const uint8_t ks_mac[16], uint64_t *ssc);
/** @} */

/**
 * @name MRTDValidate
 * Checks that the document's data were signed by a state that you trust (passive authentication).
 * `csca_folder` holds those states' root certificates, as PEM or DER files and as master lists
 * (*.ml). Everything in it is trusted as it stands.
 *
 * The check covers DG1, DG2, DG14 where the security object lists it, whatever EF.COM lists and
 * the chip lets us read, and every group that was read on this reader since the authentication.
 * So read first and validate last, and read again whenever you have to authenticate again.
 *
 * It does not look at dates, revocation or key usage, or at whether the signing state is the one
 * in the zone. It cannot tell a chip from its copy, nor whether DG1 is what the page shows.
 *
 * QOR_OK means genuine. Besides the failures of reading and parsing, there are, in this order:
 * - MRTD_VERIFY_CSCA_NOT_EXIST: the folder has no root for the Document Signer;
 * - MRTD_VERIFY_WRONG_CSCA_SIGNATURE: that root's own signature is wrong;
 * - MRTD_VERIFY_WRONG_DS_SIGNATURE: that root did not sign the Document Signer's certificate;
 * - MRTD_EF_DG_WRONG_DATA: a data group was changed, or one that is needed is withheld;
 * - MRTD_WRONG_SOD_DATA: the list of hashes was changed;
 * - PKCS7_WRONG_SIGNATURE, or why else the security object's signature was not accepted.
 *
 * `report` receives an English account, also after a failure, which the caller releases with
 * VXFree(). Its lines end with `separator`, or with "\n" for null. `verbosity` is 0 for none
 * (null), 1 for results, 2 to add hashes and key identifiers, and 3 to add errors.
 *
 * - `report`: allocated on success; release it with VXFree().
 * - `separator`: may be null.
 * @{
 */
QOR_API QOR_STATUS MRTDValidateM(QOR_HANDLE *handle, const char *csca_folder, char **report,
    const char *separator, uint32_t verbosity, const uint8_t ks_enc[16], const uint8_t ks_mac[16],
    uint64_t *ssc);
QOR_API QOR_STATUS MRTDValidate(const char *csca_folder, char **report, const char *separator,
    uint32_t verbosity, const uint8_t ks_enc[16], const uint8_t ks_mac[16], uint64_t *ssc);
/** @} */

/**
 * MRTDValidate() with two flags, each 0 or 1. `document_integrity`: the data groups are those that
 * the Document Signer named in the document has signed. `csca_root_validity`: a root in the folder
 * has signed that signer's certificate, and the root's own signature is good.
 *
 * A forgery can have either flag set. Both are set exactly when the status is QOR_OK.
 *
 * - `report`: allocated on success; release it with VXFree().
 * - `separator`: may be null.
 */
QOR_API QOR_STATUS MRTDValidateHnd(QOR_HANDLE *handle, const char *csca_folder, char **report,
    const char *separator, uint32_t verbosity, const uint8_t ks_enc[16], const uint8_t ks_mac[16],
    uint64_t *ssc, uint8_t *document_integrity, uint8_t *csca_root_validity);

/**
 * Finds the tags of the data groups that EF.COM announces. `*tags` points into `com`; after a
 * failure (MRTD_EF_COM_WRONG_DATA) it is null.
 *
 * - `com`: `length` bytes, read.
 */
QOR_API QOR_STATUS MRTDGetDGTagListFromCOM(const uint8_t *com, uint32_t length,
    const uint8_t **tags, uint8_t *count);

/**
 * The name of the file that begins with this tag, such as "EF.DG2", or "NOT DEFINED". The text is
 * a constant.
 */
QOR_API const char *MRTDGetDgName(uint8_t tag);

/** The number of the data group that begins with this tag, or 0 when there is no such group. */
QOR_API uint8_t MRTDGetDgIndex(uint8_t tag);

/**
 * Describes the zone in DG1 as MRZSprintfDataTD1Format() and its like do. The caller releases the
 * text with VXFree(). MRTD_EF_DG_WRONG_DATA for a malformed file, and
 * MRTD_EF_DG1_WRONG_LDS_VERSION_LENGTH for a zone of no known length.
 *
 * - `description`: allocated on success; release it with VXFree().
 * - `separator`: may be null.
 * - `dg1`: `length` bytes, read.
 */
QOR_API QOR_STATUS MRTDParseDG1ToHeap(char **description, const char *separator, const uint8_t *dg1,
    uint32_t length);

/**
 * Finds the first face image of DG2 and its QOR_IMAGE_TYPE. `*image` points into `dg2`. After a
 * failure (MRTD_EF_DG_WRONG_DATA) the outputs are null, 0 and QOR_IMAGE_NONE.
 *
 * - `dg2`: `length` bytes, read.
 */
QOR_API QOR_STATUS MRTDGetImageFromDG2(const uint8_t *dg2, uint32_t length, const uint8_t **image,
    uint32_t *image_length, int32_t *image_type);

/**
 * Writes that image to `path` followed by ".jpeg" or ".jp2". QOR_MAX_SIZE_EXCEEDED for a path
 * above 4,091 characters, QOR_FILE_SYSTEM_ERROR when the file cannot be written.
 *
 * - `dg2`: `length` bytes, read.
 */
QOR_API QOR_STATUS MRTDGetImageFromDG2ToFile(const uint8_t *dg2, uint32_t length, const char *path);

QOR_END_DECLS

#endif
