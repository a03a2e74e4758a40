/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * ICAO master lists: files with the CSCA certificates of many states. They are read one
 * certificate at a time, by one thread. A list's own signature is not checked.
 *
 * ICAO_ML_WRONG_FORMAT means a malformed file, and ICAO_ML_CAN_NOT_READ_FILE one that ends early
 * or has fewer than 1024 bytes.
 */
#ifndef QOR_MASTER_LIST_H
#define QOR_MASTER_LIST_H

#include <qor/common.h>
#include <stdio.h>

QOR_BEGIN_DECLS

/** What a certificate must have, byte for byte. A criterion of size 0 is not used. */
typedef struct QOR_ML_SEARCH_CRITERIA {
  const uint8_t *serial_number; /**< as X509GetSerialNumberSeq() gives it */
  const uint8_t *subject;       /**< as X509GetSubjectSeq() gives it */
  const uint8_t *issuer;        /**< as X509GetIssuerSeq() gives it */
  const uint8_t *ski;           /**< as X509GetSKIFromCert() gives it */
  const uint8_t *aki;           /**< as X509GetAKIFromCert() gives it */
  uint32_t serial_number_size;
  uint32_t subject_size;
  uint32_t issuer_size;
  uint32_t ski_size;
  uint32_t aki_size;
} QOR_ML_SEARCH_CRITERIA;

/**
 * Opens a list at its first certificate; close it with icaoMlClose(). ICAO_ML_CAN_NOT_OPEN_FILE
 * and other failures leave null.
 */
QOR_API QOR_STATUS icaoMlOpen(const char *path, FILE **list);

/** Goes back to the first certificate, and says where the certificates are in the file. */
QOR_API QOR_STATUS icaoMlMoveToFirstCert(FILE *list, uint32_t *certs_offset, uint32_t *certs_size);

/**
 * Reads one certificate; the last two arguments come from icaoMlMoveToFirstCert(). After the last
 * one the status is ICAO_ML_CERTIFICATE_NOT_FOUND. A failure leaves null and 0.
 *
 * - `cert`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS icaoMlGetCurrentCertAndMoveToNext(FILE *list, uint8_t **cert, int32_t *cert_size,
    uint32_t certs_offset, uint32_t certs_size);

/** Sets every criterion to "not used". */
QOR_API void icaoMlClearSearchCriteria(QOR_ML_SEARCH_CRITERIA *criteria);

/**
 * The first certificate of the list that meets all the criteria, or ICAO_ML_CERTIFICATE_NOT_FOUND.
 * One that lacks a key identifier just does not match, but one whose serial number or names are
 * needed and malformed ends the search with X509_WRONG_DATA. A failure leaves null and 0.
 *
 * - `cert`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS icaoMlFindCert(FILE *list, const QOR_ML_SEARCH_CRITERIA *criteria,
    uint8_t **cert, int32_t *cert_size);

/** Closes a list. Null is ignored. */
QOR_API QOR_STATUS icaoMlClose(FILE *list);

QOR_END_DECLS

#endif
