/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The machine-readable zone (MRZ) of a travel document, as in ICAO 9303. No reader is involved.
 *
 * A zone is its lines one after the other, without breaks; it needs no terminator. TD1 (identity
 * cards) has 90 characters, TD2 has 72 and TD3 (passports) has 88. The "subjacent" form is the
 * lower line of a TD3 zone alone.
 */
#ifndef QOR_MRZ_H
#define QOR_MRZ_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The layouts of a zone. */
enum QOR_MRZ_FORMAT { QOR_MRZ_TD1 = 1, QOR_MRZ_TD2 = 2, QOR_MRZ_TD3 = 3 };

/** The encodings of a face image. */
enum QOR_IMAGE_TYPE { QOR_IMAGE_NONE = -1, QOR_IMAGE_JPEG = 0, QOR_IMAGE_JPEG2000 = 1 };

/**
 * Makes the proto key that opens a document's chip: 24 characters and a terminator. The dates are
 * YYMMDD, and the document number has at most 9 characters; QOR_PARAMETERS_ERROR otherwise.
 * MRTD_MRZ_CHECK_ERROR for a character other than A to Z, 0 to 9 and '<'.
 */
QOR_API QOR_STATUS MRTD_MRZDataToMRZProtoKey(const char *document_number, const char *date_of_birth,
    const char *date_of_expiry, uint8_t proto_key[25]);

/** The same from the lower line of a passport. Its check digits are not looked at. */
QOR_API QOR_STATUS MRTD_MRZSubjacentToMRZProtoKey(const char line[44], uint8_t proto_key[25]);

/**
 * Returns the QOR_MRZ_FORMAT that the length and the document code agree on, or else
 * MRTD_MRZ_CHECK_ERROR.
 *
 * - `mrz`: `length` bytes, read.
 */
QOR_API uint32_t MRTD_MRZDetectFormat(const char *mrz, uint32_t length);

/**
 * Checks the check digits and the dates of a TD1 or TD3 zone: QOR_OK or MRTD_MRZ_CHECK_ERROR. A
 * TD2 zone is QOR_NOT_IMPLEMENTED. Only the low 8 bits of `length` count.
 *
 * - `mrz`: `length & 0xFF` bytes, read.
 */
QOR_API QOR_STATUS MRTD_MRZCheck(const char *mrz, uint32_t length);

/** The same for the lower line of a passport, with the check digit of its personal number. */
QOR_API QOR_STATUS MRTD_MRZSubjacentCheck(const char line[44]);

/**
 * @name MRZSprintfDataTD1Format
 * Describes a zone in English, a field to a line. Each line ends with `separator`, or with "\n"
 * for null. The caller releases the text with VXFree().
 *
 * - `description`: allocated on success; release it with VXFree().
 * - `separator`: may be null.
 * @{
 */
QOR_API QOR_STATUS MRZSprintfDataTD1Format(char **description, const char *separator,
    const char mrz[90]);
QOR_API QOR_STATUS MRZSprintfDataTD2Format(char **description, const char *separator,
    const char mrz[72]);
QOR_API QOR_STATUS MRZSprintfDataTD3Format(char **description, const char *separator,
    const char mrz[88]);
/** @} */

/**
 * Describes a TD1 or TD3 zone as one JSON object, whose members are all strings: document_code,
 * document_type, issuing_state, holder_name, document_number, nationality, date_of_birth, sex,
 * date_of_expiry and optional_data. TD1 adds optional_data2, and has document_number_extension in
 * place of optional_data when the number is a long one. Dates read "DD.MM.YYYY.". Bytes that are
 * not printable ASCII are escaped.
 *
 * With `image_base64`, there are also image_type (the MIME type of that QOR_IMAGE_TYPE) and image
 * (a data URL).
 *
 * `length` is the size of the buffer, and receives the length of the text. QOR_BUFFER_OVERFLOW
 * when that does not fit (QOR_BUFFER_SIZE_EXCEEDED for a buffer of one byte),
 * QOR_PARAMETERS_ERROR for a zone of another length, and QOR_NO_MEMORY_ERROR for a null pointer
 * or an empty buffer.
 *
 * - `json`: `length` bytes, written.
 * - `mrz`: `mrz_length` bytes, read.
 * - `image_base64`: may be null.
 */
QOR_API QOR_STATUS MRZDataToJSON(char *json, uint32_t *length, const char *mrz, uint32_t mrz_length,
    const char *image_base64, int32_t image_type);

QOR_END_DECLS

#endif
