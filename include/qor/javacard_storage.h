/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The file storage applet of the Qor Java Cards.
 *
 * The card must be in ISO/IEC 14443-4 mode with this applet current: nothing here selects it.
 * Files are numbered 0 to 16; any other `index` is QOR_PARAMETERS_ERROR. A card's refusal comes
 * back as QOR_APDU_SW_TAG | SW1 << 8 | SW2.
 */
#ifndef QOR_JAVACARD_STORAGE_H
#define QOR_JAVACARD_STORAGE_H

#include <qor/common.h>

QOR_BEGIN_DECLS

#define QOR_JC_MAX_FILE_INDEX 16
#define QOR_JC_MAX_FILE_SIZE 32766

/**
 * @name JCStorageGetFilesListSize
 * The number of files; 0 after a failure. QOR_COMMUNICATION_ERROR for a list that is cut short,
 * and QOR_BUFFER_SIZE_EXCEEDED for one of more than 16 files.
 * @{
 */
QOR_API QOR_STATUS JCStorageGetFilesListSizeHnd(QOR_HANDLE *handle, uint32_t *count);
QOR_API QOR_STATUS JCStorageGetFilesListSizeM(QOR_HANDLE *handle, uint32_t *count);
QOR_API QOR_STATUS JCStorageGetFilesListSize(uint32_t *count);
/** @} */

/**
 * @name JCStorageListFiles
 * The list of files, one byte each. QOR_PARAMETERS_ERROR unless there are exactly `count`.
 *
 * - `list`: `count` bytes, written.
 * @{
 */
QOR_API QOR_STATUS JCStorageListFilesHnd(QOR_HANDLE *handle, uint8_t *list, uint32_t count);
QOR_API QOR_STATUS JCStorageListFilesM(QOR_HANDLE *handle, uint8_t *list, uint32_t count);
QOR_API QOR_STATUS JCStorageListFiles(uint8_t *list, uint32_t count);
/** @} */

/**
 * @name JCStorageGetFileSize
 * A file's size in bytes; 0 after a failure, and when the card agrees without naming one.
 * @{
 */
QOR_API QOR_STATUS JCStorageGetFileSizeHnd(QOR_HANDLE *handle, uint8_t index, uint32_t *size);
QOR_API QOR_STATUS JCStorageGetFileSizeM(QOR_HANDLE *handle, uint8_t index, uint32_t *size);
QOR_API QOR_STATUS JCStorageGetFileSize(uint8_t index, uint32_t *size);
/** @} */

/**
 * @name JCStorageReadFile
 * Reads a whole file. QOR_PARAMETERS_ERROR unless it has exactly `size` bytes, or
 * QOR_BUFFER_SIZE_EXCEEDED when the card sends more than two too many.
 *
 * - `data`: `size` bytes, written.
 * @{
 */
QOR_API QOR_STATUS JCStorageReadFileHnd(QOR_HANDLE *handle, uint8_t index, uint8_t *data,
    uint32_t size);
QOR_API QOR_STATUS JCStorageReadFileM(QOR_HANDLE *handle, uint8_t index, uint8_t *data,
    uint32_t size);
QOR_API QOR_STATUS JCStorageReadFile(uint8_t index, uint8_t *data, uint32_t size);
/** @} */

/**
 * @name JCStorageReadFileToFileSystem
 * Copies a file to the host, where `path` is made or replaced once all of it has arrived.
 * QOR_FILE_SYSTEM_PATH_NOT_EXISTS when its folder is missing, QOR_FILE_SYSTEM_ERROR when it cannot
 * be written in full.
 * @{
 */
QOR_API QOR_STATUS JCStorageReadFileToFileSystemHnd(QOR_HANDLE *handle, uint8_t index,
    const char *path);
QOR_API QOR_STATUS JCStorageReadFileToFileSystemM(QOR_HANDLE *handle, uint8_t index,
    const char *path);
QOR_API QOR_STATUS JCStorageReadFileToFileSystem(uint8_t index, const char *path);
/** @} */

/**
 * @name JCStorageWriteFile
 * Writes a whole file; QOR_MAX_SIZE_EXCEEDED above 32,766 bytes. A write that fails halfway is
 * neither repeated nor undone.
 *
 * - `data`: `size` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCStorageWriteFileHnd(QOR_HANDLE *handle, uint8_t index, const uint8_t *data,
    uint32_t size);
QOR_API QOR_STATUS JCStorageWriteFileM(QOR_HANDLE *handle, uint8_t index, const uint8_t *data,
    uint32_t size);
QOR_API QOR_STATUS JCStorageWriteFile(uint8_t index, const uint8_t *data, uint32_t size);
/** @} */

/**
 * @name JCStorageWriteFileFromFileSystem
 * The same from a file of the host. QOR_FILE_NOT_EXISTS, or QOR_FILE_SYSTEM_ERROR when it cannot
 * be read.
 * @{
 */
QOR_API QOR_STATUS JCStorageWriteFileFromFileSystemHnd(QOR_HANDLE *handle, uint8_t index,
    const char *path);
QOR_API QOR_STATUS JCStorageWriteFileFromFileSystemM(QOR_HANDLE *handle, uint8_t index,
    const char *path);
QOR_API QOR_STATUS JCStorageWriteFileFromFileSystem(uint8_t index, const char *path);
/** @} */

/**
 * @name JCStorageDeleteFile
 * Deletes a file.
 * @{
 */
QOR_API QOR_STATUS JCStorageDeleteFileHnd(QOR_HANDLE *handle, uint8_t index);
QOR_API QOR_STATUS JCStorageDeleteFileM(QOR_HANDLE *handle, uint8_t index);
QOR_API QOR_STATUS JCStorageDeleteFile(uint8_t index);
/** @} */

QOR_END_DECLS

#endif
