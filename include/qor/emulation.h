/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader as an NFC tag, which a phone or another reader can read. It shows one NDEF message:
 * the one stored in it, which outlasts a power cycle, or a larger one from its RAM.
 */
#ifndef QOR_EMULATION_H
#define QOR_EMULATION_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The longest payloads. A type of more than one byte, or an ID, can leave less room. */
#define QOR_EMULATION_MAX_PAYLOAD 137
#define QOR_EMULATION_MAX_RAM_PAYLOAD 996
/** The payload and the package name together. */
#define QOR_EMULATION_MAX_PAYLOAD_WITH_AAR 119

/**
 * @name WriteEmulationNdef
 * Makes one record the stored message. QOR_MAX_SIZE_EXCEEDED, with nothing sent, when it does not
 * fit.
 *
 * - `type`: `type_length` bytes, read.
 * - `id`: `id_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS WriteEmulationNdefM(QOR_HANDLE *handle, uint8_t tnf, const uint8_t *type,
    uint8_t type_length, const uint8_t *id, uint8_t id_length, const uint8_t *payload,
    uint8_t payload_length);
QOR_API QOR_STATUS WriteEmulationNdef(uint8_t tnf, const uint8_t *type, uint8_t type_length,
    const uint8_t *id, uint8_t id_length, const uint8_t *payload, uint8_t payload_length);
/** @} */

/**
 * @name WriteEmulationNdefHnd
 * WriteEmulationNdef() with a 32-bit length, under two names.
 *
 * - `type`: `type_length` bytes, read.
 * - `id`: `id_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS WriteEmulationNdefHnd(QOR_HANDLE *handle, uint8_t tnf, const uint8_t *type,
    uint8_t type_length, const uint8_t *id, uint8_t id_length, const uint8_t *payload,
    uint32_t payload_length);
QOR_API QOR_STATUS OldWriteEmulationNdefHnd(QOR_HANDLE *handle, uint8_t tnf, const uint8_t *type,
    uint8_t type_length, const uint8_t *id, uint8_t id_length, const uint8_t *payload,
    uint32_t payload_length);
/** @} */

/**
 * @name WriteEmulationNdefWithAAR
 * WriteEmulationNdef(), with a second record that starts an Android application. This one writes
 * to the reader's EEPROM directly, as EE_Write() does.
 *
 * - `type`: `type_length` bytes, read.
 * - `id`: `id_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 * - `package_name`: `package_name_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS WriteEmulationNdefWithAARHnd(QOR_HANDLE *handle, uint8_t tnf,
    const uint8_t *type, uint8_t type_length, const uint8_t *id, uint8_t id_length,
    const uint8_t *payload, uint8_t payload_length, const uint8_t *package_name,
    uint8_t package_name_length);
QOR_API QOR_STATUS WriteEmulationNdefWithAAR(uint8_t tnf, const uint8_t *type, uint8_t type_length,
    const uint8_t *id, uint8_t id_length, const uint8_t *payload, uint8_t payload_length,
    const uint8_t *package_name, uint8_t package_name_length);
/** @} */

/**
 * @name WriteEmulationNdefRam
 * WriteEmulationNdef() for the message in RAM.
 *
 * - `type`: `type_length` bytes, read.
 * - `id`: `id_length` bytes, read.
 * - `payload`: `payload_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS RamWriteEmulationNdefHnd(QOR_HANDLE *handle, uint8_t tnf, const uint8_t *type,
    uint8_t type_length, const uint8_t *id, uint8_t id_length, const uint8_t *payload,
    uint32_t payload_length);
QOR_API QOR_STATUS WriteEmulationNdefRamM(QOR_HANDLE *handle, uint8_t tnf, const uint8_t *type,
    uint8_t type_length, const uint8_t *id, uint8_t id_length, const uint8_t *payload,
    uint32_t payload_length);
QOR_API QOR_STATUS WriteEmulationNdefRam(uint8_t tnf, const uint8_t *type, uint8_t type_length,
    const uint8_t *id, uint8_t id_length, const uint8_t *payload, uint32_t payload_length);
/** @} */

/**
 * @name TagEmulationStop
 * Starts or stops showing the stored message.
 * @{
 */
QOR_API QOR_STATUS TagEmulationStartHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS TagEmulationStartM(QOR_HANDLE *handle);
QOR_API QOR_STATUS TagEmulationStart(void);
QOR_API QOR_STATUS TagEmulationStopHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS TagEmulationStopM(QOR_HANDLE *handle);
QOR_API QOR_STATUS TagEmulationStop(void);
/** @} */

/**
 * @name TagEmulationStopRam
 * Starts or stops showing the message in RAM.
 * @{
 */
QOR_API QOR_STATUS RamTagEmulationStartHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS TagEmulationStartRam(void);
QOR_API QOR_STATUS RamTagEmulationStopHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS TagEmulationStopRam(void);
/** @} */

/**
 * @name CombinedModeEmulationStart
 * Starts the reader's combined emulation mode.
 * @{
 */
QOR_API QOR_STATUS CombinedModeEmulationStartHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS CombinedModeEmulationStartM(QOR_HANDLE *handle);
QOR_API QOR_STATUS CombinedModeEmulationStart(void);
/** @} */

/**
 * @name AdHocEmulationStop
 * Starts or stops the reader's ad-hoc emulation mode.
 * @{
 */
QOR_API QOR_STATUS AdHocEmulationStartHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS AdHocEmulationStartM(QOR_HANDLE *handle);
QOR_API QOR_STATUS AdHocEmulationStart(void);
QOR_API QOR_STATUS AdHocEmulationStopHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS AdHocEmulationStopM(QOR_HANDLE *handle);
QOR_API QOR_STATUS AdHocEmulationStop(void);
/** @} */

/**
 * @name GetAdHocEmulationParams
 * The receiver settings of ad-hoc emulation: the fields MinLevel (4 bits), CollLevel (3),
 * RFLevelAmp (1), RxGain (3) and RFLevel (4) of the PN512.
 * @{
 */
QOR_API QOR_STATUS GetAdHocEmulationParamsHnd(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *collision_level, uint8_t *rf_level_amplifier, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetAdHocEmulationParamsM(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *collision_level, uint8_t *rf_level_amplifier, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetAdHocEmulationParams(uint8_t *min_level, uint8_t *collision_level,
    uint8_t *rf_level_amplifier, uint8_t *rx_gain, uint8_t *rf_level);
/** @} */

/**
 * @name SetAdHocEmulationParams
 * Changes the settings of GetAdHocEmulationParams(). Each value is cut to its bits.
 * @{
 */
QOR_API QOR_STATUS SetAdHocEmulationParamsHnd(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t collision_level, uint8_t rf_level_amplifier, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetAdHocEmulationParamsM(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t collision_level, uint8_t rf_level_amplifier, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetAdHocEmulationParams(uint8_t min_level, uint8_t collision_level,
    uint8_t rf_level_amplifier, uint8_t rx_gain, uint8_t rf_level);
/** @} */

/**
 * @name GetExternalFieldState
 * Whether another device's RF field is present, as the reader reports it.
 * @{
 */
QOR_API QOR_STATUS GetExternalFieldStateHnd(QOR_HANDLE *handle, uint8_t *state);
QOR_API QOR_STATUS GetExternalFieldStateM(QOR_HANDLE *handle, uint8_t *state);
QOR_API QOR_STATUS GetExternalFieldState(uint8_t *state);
/** @} */

/**
 * @name EnterShareRamCommMode
 * Enters the mode in which the reader shares some of its RAM.
 * @{
 */
QOR_API QOR_STATUS EnterShareRamCommModeHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS EnterShareRamCommModeM(QOR_HANDLE *handle);
QOR_API QOR_STATUS EnterShareRamCommMode(void);
/** @} */

/**
 * @name ExitShareRamCommMode
 * Leaves the shared-RAM mode.
 * @{
 */
QOR_API QOR_STATUS ExitShareRamCommModeHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS ExitShareRamCommModeM(QOR_HANDLE *handle);
QOR_API QOR_STATUS ExitShareRamCommMode(void);
/** @} */

/**
 * @name WriteShareRam
 * Writes up to 254 bytes to the shared RAM. More gives QOR_PARAMETERS_ERROR.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS WriteShareRamHnd(QOR_HANDLE *handle, const uint8_t *data, uint8_t address,
    uint8_t length);
QOR_API QOR_STATUS WriteShareRamM(QOR_HANDLE *handle, const uint8_t *data, uint8_t address,
    uint8_t length);
QOR_API QOR_STATUS WriteShareRam(const uint8_t *data, uint8_t address, uint8_t length);
/** @} */

/**
 * @name ReadShareRam
 * Reads from the shared RAM.
 *
 * - `data`: `length` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ReadShareRamHnd(QOR_HANDLE *handle, uint8_t *data, uint8_t address,
    uint8_t length);
QOR_API QOR_STATUS ReadShareRamM(QOR_HANDLE *handle, uint8_t *data, uint8_t address,
    uint8_t length);
QOR_API QOR_STATUS ReadShareRam(uint8_t *data, uint8_t address, uint8_t length);
/** @} */

/** Switches the counter mirror of the emulated tag on or off. The reader interprets `setting`. */
QOR_API QOR_STATUS EmulMirrorHnd(QOR_HANDLE *handle, uint8_t on, uint16_t setting,
    uint32_t counter);

/** Switches the counter mirror on, and sets the counter to 0. */
QOR_API QOR_STATUS TagEmulationMirrorCounterResetEnabled(uint16_t setting);

/** Switches the counter mirror on, without a reset of the counter. */
QOR_API QOR_STATUS TagEmulationMirrorCounterNonResetEnabled(uint16_t setting);

/** Switches the counter mirror off. */
QOR_API QOR_STATUS TagEmulationMirrorCounterDisabled(void);

QOR_END_DECLS

#endif
