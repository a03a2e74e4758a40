/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Working with several cards in the field.
 *
 * Enable anticollision, enumerate the cards, list their UIDs and select one: the MIFARE commands
 * then reach that card. Out of that order, the reader answers ANTI_COLLISION_DISABLED,
 * NO_TAGS_ENUMERRATED or CARD_ALREADY_SELECTED.
 */
#ifndef QOR_ANTICOLLISION_H
#define QOR_ANTICOLLISION_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * The list size of the last EnumCards(), or 0 if that failed. All readers share it, so let no
 * other reader enumerate between EnumCards() and ListCards().
 */
QOR_API extern uint8_t uid_list_size;

/**
 * @name EnableAntiCollision
 * Makes the reader look for more than one card.
 * @{
 */
QOR_API QOR_STATUS EnableAntiCollisionHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS EnableAntiCollisionM(QOR_HANDLE *handle);
QOR_API QOR_STATUS EnableAntiCollision(void);
/** @} */

/**
 * @name DisableAntiCollision
 * Goes back to one card at a time.
 * @{
 */
QOR_API QOR_STATUS DisableAntiCollisionHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS DisableAntiCollisionM(QOR_HANDLE *handle);
QOR_API QOR_STATUS DisableAntiCollision(void);
/** @} */

/**
 * @name EnumCards
 * Finds the cards in the field. `list_size` is the number of bytes that ListCards() will give.
 * @{
 */
QOR_API QOR_STATUS EnumCardsHnd(QOR_HANDLE *handle, uint8_t *card_count, uint8_t *list_size);
QOR_API QOR_STATUS EnumCardsM(QOR_HANDLE *handle, uint8_t *card_count, uint8_t *list_size);
QOR_API QOR_STATUS EnumCards(uint8_t *card_count, uint8_t *list_size);
/** @} */

/**
 * @name ListCards
 * The UIDs that EnumCards() found, in the reader's layout. QOR_PARAMETERS_ERROR unless `list_size`
 * is what it reported, and the reader still agrees.
 *
 * - `list`: `list_size` bytes, written.
 * @{
 */
QOR_API QOR_STATUS ListCardsHnd(QOR_HANDLE *handle, uint8_t *list, uint8_t list_size);
QOR_API QOR_STATUS ListCardsM(QOR_HANDLE *handle, uint8_t *list, uint8_t list_size);
QOR_API QOR_STATUS ListCards(uint8_t *list, uint8_t list_size);
/** @} */

/**
 * @name SelectCard
 * Selects a card by its UID, of 1 to 249 bytes. `selected` is a byte that the reader defines.
 *
 * - `uid`: `uid_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS SelectCardHnd(QOR_HANDLE *handle, const uint8_t *uid, uint8_t uid_length,
    uint8_t *selected);
QOR_API QOR_STATUS SelectCardM(QOR_HANDLE *handle, const uint8_t *uid, uint8_t uid_length,
    uint8_t *selected);
QOR_API QOR_STATUS SelectCard(const uint8_t *uid, uint8_t uid_length, uint8_t *selected);
/** @} */

/**
 * @name DeslectCard
 * Lets go of the selected card.
 * @{
 */
QOR_API QOR_STATUS DeslectCardHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS DeslectCardM(QOR_HANDLE *handle);
QOR_API QOR_STATUS DeslectCard(void);
/** @} */

/**
 * @name GetAntiCollisionStatus
 * The two bytes in which the reader tells its anticollision state.
 * @{
 */
QOR_API QOR_STATUS GetAntiCollisionStatusHnd(QOR_HANDLE *handle, uint8_t *status1,
    uint8_t *status2);
QOR_API QOR_STATUS GetAntiCollisionStatusM(QOR_HANDLE *handle, uint8_t *status1, uint8_t *status2);
QOR_API QOR_STATUS GetAntiCollisionStatus(uint8_t *status1, uint8_t *status2);
/** @} */

QOR_END_DECLS

#endif
