/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The ATECC608 secure element that some readers carry. Its locks cannot be undone.
 */
#ifndef QOR_ATECC608_H
#define QOR_ATECC608_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name ATECC608LockConfig
 * Locks the configuration zone.
 * @{
 */
QOR_API QOR_STATUS ATECC608LockConfigHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ATECC608LockConfigM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ATECC608LockConfig(void);
/** @} */

/**
 * @name ATECC608LockDataAndOtp
 * Locks the data and OTP zones.
 * @{
 */
QOR_API QOR_STATUS ATECC608LockDataAndOtpHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ATECC608LockDataAndOtpM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ATECC608LockDataAndOtp(void);
/** @} */

/**
 * @name ATECC608LockKeySlot
 * Locks a key slot. Take care: for slot 0 this is the very command of ATECC608LockDataAndOtp().
 * @{
 */
QOR_API QOR_STATUS ATECC608LockKeySlotHnd(QOR_HANDLE *handle, uint8_t slot);
QOR_API QOR_STATUS ATECC608LockKeySlotM(QOR_HANDLE *handle, uint8_t slot);
QOR_API QOR_STATUS ATECC608LockKeySlot(uint8_t slot);
/** @} */

/**
 * @name SetATECC608DefaultSlotsConfiguration
 * Loads the firmware's default configuration of the slots.
 * @{
 */
QOR_API QOR_STATUS SetATECC608DefaultSlotsConfigurationHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetATECC608DefaultSlotsConfigurationM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetATECC608DefaultSlotsConfiguration(void);
/** @} */

/**
 * @name SetATECC608DefaultKeysConfiguration
 * Loads the firmware's default configuration of the keys.
 * @{
 */
QOR_API QOR_STATUS SetATECC608DefaultKeysConfigurationHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetATECC608DefaultKeysConfigurationM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetATECC608DefaultKeysConfiguration(void);
/** @} */

/**
 * @name SetATECC608IOSecretKey
 * Has the reader set the IO secret key. No key passes through the host.
 * @{
 */
QOR_API QOR_STATUS SetATECC608IOSecretKeyHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetATECC608IOSecretKeyM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetATECC608IOSecretKey(void);
/** @} */

/**
 * @name SetATECC608ECCPrivateKey
 * Writes an ECC private key into a slot, in the encrypted or the unencrypted form. The firmware
 * receives `mode`, `prefix`, `first` and `second` unchanged and in this order.
 * @{
 */
QOR_API QOR_STATUS SetATECC608ECCPrivateKey(uint8_t slot, const uint8_t prefix[4], uint8_t mode,
    const uint8_t first[32], const uint8_t second[32]);
QOR_API QOR_STATUS SetATECC608ECCPrivateKeyUnencrypted(uint8_t slot, const uint8_t prefix[4],
    uint8_t mode, const uint8_t first[32], const uint8_t second[32]);
/** @} */

/**
 * @name SetATECC608ECCPrivateKeyM
 * The same on a handle. Note that here `mode` comes before `prefix`.
 * @{
 */
QOR_API QOR_STATUS SetATECC608ECCPrivateKeyHnd(QOR_HANDLE *handle, uint8_t slot, uint8_t mode,
    const uint8_t prefix[4], const uint8_t first[32], const uint8_t second[32]);
QOR_API QOR_STATUS SetATECC608ECCPrivateKeyM(QOR_HANDLE *handle, uint8_t slot, uint8_t mode,
    const uint8_t prefix[4], const uint8_t first[32], const uint8_t second[32]);
QOR_API QOR_STATUS SetATECC608ECCPrivateKeyUnencryptedHnd(QOR_HANDLE *handle, uint8_t slot,
    uint8_t mode, const uint8_t prefix[4], const uint8_t first[32], const uint8_t second[32]);
QOR_API QOR_STATUS SetATECC608ECCPrivateKeyUnencryptedM(QOR_HANDLE *handle, uint8_t slot,
    uint8_t mode, const uint8_t prefix[4], const uint8_t first[32], const uint8_t second[32]);
/** @} */

/**
 * @name GetATECC608OtpZone
 * Reads the configuration zone, the OTP zone or the chip's revision. A longer answer than `data`
 * holds is QOR_BUFFER_OVERFLOW; after a shorter one the rest of `data` stays as it was.
 * @{
 */
QOR_API QOR_STATUS GetATECC608ConfigZoneHnd(QOR_HANDLE *handle, uint8_t data[128]);
QOR_API QOR_STATUS GetATECC608ConfigZoneM(QOR_HANDLE *handle, uint8_t data[128]);
QOR_API QOR_STATUS GetATECC608ConfigZone(uint8_t data[128]);
QOR_API QOR_STATUS GetATECC608OtpZoneHnd(QOR_HANDLE *handle, uint8_t data[64]);
QOR_API QOR_STATUS GetATECC608OtpZoneM(QOR_HANDLE *handle, uint8_t data[64]);
QOR_API QOR_STATUS GetATECC608OtpZone(uint8_t data[64]);
QOR_API QOR_STATUS GetATECC608InfoRevisionHnd(QOR_HANDLE *handle, uint8_t data[4]);
QOR_API QOR_STATUS GetATECC608InfoRevisionM(QOR_HANDLE *handle, uint8_t data[4]);
QOR_API QOR_STATUS GetATECC608InfoRevision(uint8_t data[4]);
/** @} */

/**
 * @name GetATECC608ZonesLockStatus
 * Reads the two bytes that tell which zones are locked.
 * @{
 */
QOR_API QOR_STATUS GetATECC608ZonesLockStatusHnd(QOR_HANDLE *handle, uint8_t *first,
    uint8_t *second);
QOR_API QOR_STATUS GetATECC608ZonesLockStatusM(QOR_HANDLE *handle, uint8_t *first, uint8_t *second);
QOR_API QOR_STATUS GetATECC608ZonesLockStatus(uint8_t *first, uint8_t *second);
/** @} */

/**
 * Any writing operation of the firmware, with up to 254 bytes of data. `data` must be null when
 * `length` is 0 and only then, or it is QOR_PARAMETERS_ERROR.
 *
 * - `data`: `length` bytes, read; may be null.
 */
QOR_API QOR_STATUS SetATECC608Hnd(QOR_HANDLE *handle, uint8_t operation, uint8_t parameter,
    const uint8_t *data, uint8_t length);

/**
 * Any reading operation of the firmware. `value0` and `value1` are those of the answer's intro.
 * Its block is read only when there is room in `data`: `length` is that room on entry and the
 * number of bytes on return, or 0 with QOR_BUFFER_OVERFLOW.
 *
 * - `value0`: may be null.
 * - `value1`: may be null.
 * - `data`: at most `length ? *length : 0` bytes, written; may be null.
 * - `length`: may be null.
 */
QOR_API QOR_STATUS GetATECC608SettingsHnd(QOR_HANDLE *handle, uint8_t operation, uint8_t parameter,
    uint8_t *value0, uint8_t *value1, uint8_t *data, uint8_t *length);

QOR_END_DECLS

#endif
