/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The setup of the reader's optional features, and its dealings with mobile devices.
 *
 * Where `length` is a pointer, it is the room in the buffer on entry and the number of bytes on
 * return. What does not fit is QOR_BUFFER_OVERFLOW, with a length of 0. A record whose CRC is
 * wrong is QOR_CHKSUM_ERROR, and is not copied.
 */
#ifndef QOR_FEATURES_H
#define QOR_FEATURES_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * Reads the setup record of any feature: 0x81 is the discovery loop, 0x82 the unique-id AID.
 *
 * - `record`: at most `length` bytes, written.
 */
QOR_API QOR_STATUS GetFeaturesSetupHnd(QOR_HANDLE *handle, uint8_t feature, uint8_t *record,
    uint8_t *length);

/**
 * Writes the setup record of any feature: 253 bytes at most, or it is QOR_PARAMETERS_ERROR.
 *
 * - `record`: `length` bytes, read.
 */
QOR_API QOR_STATUS SetFeaturesHnd(QOR_HANDLE *handle, uint8_t feature, const uint8_t *record,
    uint8_t length);

/**
 * @name GetDiscoveryLoopSetup
 * Reads the setup of the loop in which the reader looks for cards. Its bytes are the firmware's.
 *
 * - `record`: at most `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS GetDiscoveryLoopSetupHnd(QOR_HANDLE *handle, uint8_t *record, uint8_t *length);
QOR_API QOR_STATUS GetDiscoveryLoopSetupM(QOR_HANDLE *handle, uint8_t *record, uint8_t *length);
QOR_API QOR_STATUS GetDiscoveryLoopSetup(uint8_t *record, uint8_t *length);
/** @} */

/**
 * @name SetDiscoveryLoop
 * Writes that setup: 253 bytes at most, or it is QOR_PARAMETERS_ERROR.
 *
 * - `record`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS SetDiscoveryLoopHnd(QOR_HANDLE *handle, const uint8_t *record, uint8_t length);
QOR_API QOR_STATUS SetDiscoveryLoopM(QOR_HANDLE *handle, const uint8_t *record, uint8_t length);
QOR_API QOR_STATUS SetDiscoveryLoop(const uint8_t *record, uint8_t length);
/** @} */

/**
 * @name GetMobileUniqueIdAid
 * Reads the AID under which the reader asks a mobile device for its unique id: up to 16 bytes.
 *
 * - `aid`: at most `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS GetMobileUniqueIdAidHnd(QOR_HANDLE *handle, uint8_t *aid, uint8_t *length);
QOR_API QOR_STATUS GetMobileUniqueIdAidM(QOR_HANDLE *handle, uint8_t *aid, uint8_t *length);
QOR_API QOR_STATUS GetMobileUniqueIdAid(uint8_t *aid, uint8_t *length);
/** @} */

/**
 * @name SetMobileUniqueIdAid
 * Sets that AID: 1 to 16 bytes, or it is QOR_PARAMETERS_ERROR.
 *
 * - `aid`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS SetMobileUniqueIdAidHnd(QOR_HANDLE *handle, const uint8_t *aid, uint8_t length);
QOR_API QOR_STATUS SetMobileUniqueIdAidM(QOR_HANDLE *handle, const uint8_t *aid, uint8_t length);
QOR_API QOR_STATUS SetMobileUniqueIdAid(const uint8_t *aid, uint8_t length);
/** @} */

/**
 * @name GetMobileAdditionalData
 * Reads the additional data that a mobile device has given the reader. Room for fewer than 32
 * bytes is QOR_PARAMETERS_ERROR.
 *
 * - `data`: at most `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS GetMobileAdditionalDataHnd(QOR_HANDLE *handle, uint8_t *data, uint8_t *length);
QOR_API QOR_STATUS GetMobileAdditionalDataM(QOR_HANDLE *handle, uint8_t *data, uint8_t *length);
QOR_API QOR_STATUS GetMobileAdditionalData(uint8_t *data, uint8_t *length);
/** @} */

QOR_END_DECLS

#endif
