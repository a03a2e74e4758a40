/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Reads what an EMV payment card tells without a PIN or a cryptogram, on the default reader.
 *
 * Call SetISO14443_4_Mode() first, or route the APDU channel to the contact slot. `df_name` names
 * the payment system environment: "2PAY.SYS.DDF01" over the air, "1PAY.SYS.DDF01" on the contacts.
 * The first application that it lists is read. QOR_APDU_TRANSCEIVE_ERROR when the card refuses
 * that name, EMV_ERR_WRONG_INPUT_DATA when its answer is malformed.
 */
#ifndef QOR_EMV_H
#define QOR_EMV_H

#include <qor/common.h>

QOR_BEGIN_DECLS

#define QOR_EMV_PAN_SIZE 21
#define QOR_EMV_TRANSACTION_SIZE 256

/**
 * The primary account number as text. An odd number of digits ends in the card's filler, "f".
 * Nothing proves that it is genuine. To get at it a transaction is begun and left unfinished,
 * which the card may count.
 *
 * EMV_ERR_AFL_NOT_FOUND when no record that could be read holds one, whichever step after the
 * first selection failed. EMV_ERR_TAG_WRONG_SIZE when it is empty or above 10 bytes.
 *
 * - `pan`: at most `QOR_EMV_PAN_SIZE` bytes, written.
 */
QOR_API QOR_STATUS EMV_GetPAN(const char *df_name, char *pan);

/**
 * The newest entry of the transaction log as six lines of English: counter, date, time, amount,
 * currency and terminal country. What the card does not log shows as dashes or 0. The amount has
 * two decimals, whatever the currency.
 *
 * EMV_ERR_TAG_NOT_FOUND when the card keeps no log. EMV_ERR_READING_RECORD when the log is empty,
 * in a file that is not 1 to 30, or its newest entry is withheld or cut short;
 * EMV_ERR_IN_CARD_READER when that exchange fails.
 * EMV_ERR_TAG_WRONG_SIZE when the log's format gives a field or a record an impossible size.
 *
 * - `description`: at most `QOR_EMV_TRANSACTION_SIZE` bytes, written.
 */
QOR_API QOR_STATUS EMV_GetLastTransaction(const char *df_name, char *description);

QOR_END_DECLS

#endif
