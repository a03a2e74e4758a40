/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The lock, the relay and the digital lines of the Tmb series. Values and states pass unchanged
 * between the application and the firmware.
 */
#ifndef QOR_RELAY_H
#define QOR_RELAY_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name QorTmbLockOn
 * Drives the lock output.
 * @{
 */
QOR_API QOR_STATUS QorTmbLockOnHnd(QOR_HANDLE *handle, uint16_t value);
QOR_API QOR_STATUS QorTmbLockOnM(QOR_HANDLE *handle, uint16_t value);
QOR_API QOR_STATUS QorTmbLockOn(uint16_t value);
/** @} */

/**
 * @name QorTmbRelayState
 * Sets the relay.
 * @{
 */
QOR_API QOR_STATUS QorTmbRelayStateHnd(QOR_HANDLE *handle, uint8_t state);
QOR_API QOR_STATUS QorTmbRelayStateM(QOR_HANDLE *handle, uint8_t state);
QOR_API QOR_STATUS QorTmbRelayState(uint8_t state);
/** @} */

/**
 * @name QorOutControl
 * Controls the outputs. The arguments are bytes 0 to 3 and byte 5 of the control block.
 * @{
 */
QOR_API QOR_STATUS QorOutControlHnd(QOR_HANDLE *handle, uint8_t byte0, uint8_t byte1, uint8_t byte2,
    uint8_t byte3, uint8_t byte5);
QOR_API QOR_STATUS QorOutControlM(QOR_HANDLE *handle, uint8_t byte0, uint8_t byte1, uint8_t byte2,
    uint8_t byte3, uint8_t byte5);
QOR_API QOR_STATUS QorOutControl(uint8_t byte0, uint8_t byte1, uint8_t byte2, uint8_t byte3,
    uint8_t byte5);
/** @} */

/**
 * @name QorTmbGetIoState
 * Reads the three state bytes of the inputs and outputs.
 * @{
 */
QOR_API QOR_STATUS QorTmbGetIoStateHnd(QOR_HANDLE *handle, uint8_t *state0, uint8_t *state1,
    uint8_t *state2);
QOR_API QOR_STATUS QorTmbGetIoStateM(QOR_HANDLE *handle, uint8_t *state0, uint8_t *state1,
    uint8_t *state2);
QOR_API QOR_STATUS QorTmbGetIoState(uint8_t *state0, uint8_t *state1, uint8_t *state2);
/** @} */

/**
 * @name QorGetInputState
 * Reads one input.
 * @{
 */
QOR_API QOR_STATUS QorTmbGetInputStateHnd(QOR_HANDLE *handle, uint8_t input, uint8_t *state);
QOR_API QOR_STATUS QorGetInputState(uint8_t input, uint8_t *state);
/** @} */

QOR_END_DECLS

#endif
