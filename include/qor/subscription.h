/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Subscriptions, and the administration card of bus readers. What the values mean is up to the
 * firmware.
 */
#ifndef QOR_SUBSCRIPTION_H
#define QOR_SUBSCRIPTION_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name SubscribeSector
 * Subscribes a sector with a value.
 * @{
 */
QOR_API QOR_STATUS SubscribeSectorHnd(QOR_HANDLE *handle, uint8_t sector, uint32_t value);
QOR_API QOR_STATUS SubscribeSector(uint8_t sector, uint32_t value);
/** @} */

/**
 * @name SubscribeBlock
 * Subscribes a block with a value.
 * @{
 */
QOR_API QOR_STATUS SubscribeBlockHnd(QOR_HANDLE *handle, uint8_t block, uint32_t value);
QOR_API QOR_STATUS SubscribeBlock(uint8_t block, uint32_t value);
/** @} */

/**
 * @name BusAdminCardMake
 * Makes a bus administration card from `data` and the low 24 bits of `value`.
 * @{
 */
QOR_API QOR_STATUS BusAdminCardMakeHnd(QOR_HANDLE *handle, uint32_t value, const uint8_t data[8]);
QOR_API QOR_STATUS BusAdminCardMake(uint32_t value, const uint8_t data[8]);
/** @} */

QOR_END_DECLS

#endif
