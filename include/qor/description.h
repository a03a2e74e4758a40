/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The library's version, and the reader in words.
 */
#ifndef QOR_DESCRIPTION_H
#define QOR_DESCRIPTION_H

#include <qor/common.h>

QOR_BEGIN_DECLS

typedef struct QOR_READER_MODEL {
  const char *name;
  uint32_t reader_type;
} QOR_READER_MODEL;

/** Room for an FTDI driver version and its terminator. */
#define QOR_FTDI_VERSION_TEXT_SIZE 9

/** The reader models, by the code that GetReaderType() gives. */
QOR_API extern const QOR_READER_MODEL dev_type[69];

/** The library's version: major in bits 0-7, minor in bits 8-15, build in bits 16-31. */
QOR_API uint32_t GetDllVersion(void);

/** The library's version as a constant text, such as "6.0.21". */
QOR_API const char *GetDllVersionStr(void);

/**
 * @name GetReaderDescription
 * Several lines about the reader; a query that fails is described in its place. The library owns
 * the text, which lasts until the same thread asks for a description again, or once the thread has
 * ended, at least until 15 more threads that asked for one have ended too. With a null handle,
 * each query is described as failing with QOR_DEVICE_WRONG_HANDLE.
 * @{
 */
QOR_API const char *GetReaderDescriptionHnd(QOR_HANDLE *handle);
QOR_API const char *GetReaderDescriptionM(QOR_HANDLE *handle);
QOR_API const char *GetReaderDescription(void);
/** @} */

/**
 * @name GetFtdiDriverVersion
 * The version of libftdi1, for a reader on an FTDI link; otherwise zeros and a status 0xA0 | s.
 * @{
 */
QOR_API QOR_STATUS GetFtdiDriverVersionM(QOR_HANDLE *handle, uint8_t *major, uint8_t *minor,
    uint8_t *build);
QOR_API QOR_STATUS GetFtdiDriverVersion(uint8_t *major, uint8_t *minor, uint8_t *build);
/** @} */

/**
 * @name GetFtdiDriverVersionStr
 * The same as text, such as "1.05.00".
 *
 * - `version`: at most `QOR_FTDI_VERSION_TEXT_SIZE` bytes, written.
 * @{
 */
QOR_API QOR_STATUS GetFtdiDriverVersionStrM(QOR_HANDLE *handle, char *version);
QOR_API QOR_STATUS GetFtdiDriverVersionStr(char *version);
/** @} */

QOR_END_DECLS

#endif
