/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The records that an access-control reader keeps. The library codes them and tests no range: what
 * spans, durations, card types and the validity record mean is up to the reader.
 *
 * A right holds within a span, each day between two times, on the days of the week whose element
 * of `days` is not 0.
 */
#ifndef QOR_ACCESS_RECORDS_H
#define QOR_ACCESS_RECORDS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name yvo_set_right_record
 * Writes the right record `index`.
 * @{
 */
QOR_API QOR_STATUS yvo_set_right_recordHnd(QOR_HANDLE *handle, uint8_t index, uint16_t span_begin,
    uint16_t span_end, uint8_t begin_hour, uint8_t begin_minute, uint8_t end_hour,
    uint8_t end_minute, const uint8_t days[7]);
QOR_API QOR_STATUS yvo_set_right_recordM(QOR_HANDLE *handle, uint8_t index, uint16_t span_begin,
    uint16_t span_end, uint8_t begin_hour, uint8_t begin_minute, uint8_t end_hour,
    uint8_t end_minute, const uint8_t days[7]);
QOR_API QOR_STATUS yvo_set_right_record(uint8_t index, uint16_t span_begin, uint16_t span_end,
    uint8_t begin_hour, uint8_t begin_minute, uint8_t end_hour, uint8_t end_minute,
    const uint8_t days[7]);
/** @} */

/**
 * @name yvo_get_right_record
 * Reads the right record `index`. Each element of `days` becomes 0 or 1.
 * @{
 */
QOR_API QOR_STATUS yvo_get_right_recordHnd(QOR_HANDLE *handle, uint8_t index, uint16_t *span_begin,
    uint16_t *span_end, uint8_t *begin_hour, uint8_t *begin_minute, uint8_t *end_hour,
    uint8_t *end_minute, uint8_t days[7]);
QOR_API QOR_STATUS yvo_get_right_recordM(QOR_HANDLE *handle, uint8_t index, uint16_t *span_begin,
    uint16_t *span_end, uint8_t *begin_hour, uint8_t *begin_minute, uint8_t *end_hour,
    uint8_t *end_minute, uint8_t days[7]);
QOR_API QOR_STATUS yvo_get_right_record(uint8_t index, uint16_t *span_begin, uint16_t *span_end,
    uint8_t *begin_hour, uint8_t *begin_minute, uint8_t *end_hour, uint8_t *end_minute,
    uint8_t days[7]);
/** @} */

/**
 * @name yvo_erase_right_record
 * Erases the right record `index` by filling it with 0xFF.
 * @{
 */
QOR_API QOR_STATUS yvo_erase_right_recordHnd(QOR_HANDLE *handle, uint8_t index);
QOR_API QOR_STATUS yvo_erase_right_record(uint8_t index);
/** @} */

/** yvo_erase_right_record() on a handle. */
QOR_API QOR_STATUS yvo_erase_right_recordM(QOR_HANDLE *handle, uint8_t index);

/**
 * @name yvo_set_right_type_record
 * Writes the typed right record `index` as raw bytes.
 * @{
 */
QOR_API QOR_STATUS yvo_set_right_type_recordHnd(QOR_HANDLE *handle, uint8_t index, uint8_t type,
    const uint8_t record[11]);
QOR_API QOR_STATUS yvo_set_right_type_recordM(QOR_HANDLE *handle, uint8_t index, uint8_t type,
    const uint8_t record[11]);
QOR_API QOR_STATUS yvo_set_right_type_record(uint8_t index, uint8_t type, const uint8_t record[11]);
/** @} */

/**
 * @name yvo_get_right_type_record
 * Reads the typed right record `index` as raw bytes. The outputs are 0 when the exchange fails.
 * @{
 */
QOR_API QOR_STATUS yvo_get_right_type_recordHnd(QOR_HANDLE *handle, uint8_t index, uint8_t *type,
    uint8_t record[11]);
QOR_API QOR_STATUS yvo_get_right_type_recordM(QOR_HANDLE *handle, uint8_t index, uint8_t *type,
    uint8_t record[11]);
QOR_API QOR_STATUS yvo_get_right_type_record(uint8_t index, uint8_t *type, uint8_t record[11]);
/** @} */

/**
 * @name yvo_set_right_record_type_max_daily_counter
 * Writes a typed right record of type 1: a right with a maximum daily counter.
 * @{
 */
QOR_API QOR_STATUS yvo_set_right_record_type_max_daily_counterHnd(QOR_HANDLE *handle, uint8_t index,
    uint16_t span_begin, uint16_t span_end, uint8_t begin_hour, uint8_t begin_minute,
    uint8_t end_hour, uint8_t end_minute, const uint8_t days[7], uint8_t max_daily_counter);
QOR_API QOR_STATUS yvo_set_right_record_type_max_daily_counterM(QOR_HANDLE *handle, uint8_t index,
    uint16_t span_begin, uint16_t span_end, uint8_t begin_hour, uint8_t begin_minute,
    uint8_t end_hour, uint8_t end_minute, const uint8_t days[7], uint8_t max_daily_counter);
QOR_API QOR_STATUS yvo_set_right_record_type_max_daily_counter(uint8_t index, uint16_t span_begin,
    uint16_t span_end, uint8_t begin_hour, uint8_t begin_minute, uint8_t end_hour,
    uint8_t end_minute, const uint8_t days[7], uint8_t max_daily_counter);
/** @} */

/**
 * @name yvo_get_right_record_type_max_daily_counter
 * Reads a typed right record of type 1. Take care: for a record of another type the status is
 * QOR_OK too, and no output is written. yvo_get_right_type_record() tells the type.
 * @{
 */
QOR_API QOR_STATUS yvo_get_right_record_type_max_daily_counterHnd(QOR_HANDLE *handle, uint8_t index,
    uint16_t *span_begin, uint16_t *span_end, uint8_t *begin_hour, uint8_t *begin_minute,
    uint8_t *end_hour, uint8_t *end_minute, uint8_t days[7], uint8_t *max_daily_counter);
QOR_API QOR_STATUS yvo_get_right_record_type_max_daily_counterM(QOR_HANDLE *handle, uint8_t index,
    uint16_t *span_begin, uint16_t *span_end, uint8_t *begin_hour, uint8_t *begin_minute,
    uint8_t *end_hour, uint8_t *end_minute, uint8_t days[7], uint8_t *max_daily_counter);
QOR_API QOR_STATUS yvo_get_right_record_type_max_daily_counter(uint8_t index, uint16_t *span_begin,
    uint16_t *span_end, uint8_t *begin_hour, uint8_t *begin_minute, uint8_t *end_hour,
    uint8_t *end_minute, uint8_t days[7], uint8_t *max_daily_counter);
/** @} */

/**
 * @name yvo_set_validate_record
 * Writes the ten bytes of the validity record.
 * @{
 */
QOR_API QOR_STATUS yvo_set_validate_recordHnd(QOR_HANDLE *handle, uint8_t v0, uint8_t v1,
    uint8_t v2, uint8_t v3, uint8_t v4, uint8_t v5, uint8_t v6, uint8_t v7, uint8_t v8, uint8_t v9);
QOR_API QOR_STATUS yvo_set_validate_recordM(QOR_HANDLE *handle, uint8_t v0, uint8_t v1, uint8_t v2,
    uint8_t v3, uint8_t v4, uint8_t v5, uint8_t v6, uint8_t v7, uint8_t v8, uint8_t v9);
QOR_API QOR_STATUS yvo_set_validate_record(uint8_t v0, uint8_t v1, uint8_t v2, uint8_t v3,
    uint8_t v4, uint8_t v5, uint8_t v6, uint8_t v7, uint8_t v8, uint8_t v9);
/** @} */

/**
 * @name yvo_get_validate_record
 * Reads the ten bytes of the validity record.
 * @{
 */
QOR_API QOR_STATUS yvo_get_validate_recordHnd(QOR_HANDLE *handle, uint8_t *v0, uint8_t *v1,
    uint8_t *v2, uint8_t *v3, uint8_t *v4, uint8_t *v5, uint8_t *v6, uint8_t *v7, uint8_t *v8,
    uint8_t *v9);
QOR_API QOR_STATUS yvo_get_validate_recordM(QOR_HANDLE *handle, uint8_t *v0, uint8_t *v1,
    uint8_t *v2, uint8_t *v3, uint8_t *v4, uint8_t *v5, uint8_t *v6, uint8_t *v7, uint8_t *v8,
    uint8_t *v9);
QOR_API QOR_STATUS yvo_get_validate_record(uint8_t *v0, uint8_t *v1, uint8_t *v2, uint8_t *v3,
    uint8_t *v4, uint8_t *v5, uint8_t *v6, uint8_t *v7, uint8_t *v8, uint8_t *v9);
/** @} */

/**
 * @name yvo_set_card_type
 * Sets the card type.
 * @{
 */
QOR_API QOR_STATUS yvo_set_card_typeHnd(QOR_HANDLE *handle, uint8_t type);
QOR_API QOR_STATUS yvo_set_card_typeM(QOR_HANDLE *handle, uint8_t type);
QOR_API QOR_STATUS yvo_set_card_type(uint8_t type);
/** @} */

/**
 * @name yvo_get_card_type
 * Reads the card type, which is 0 when the exchange fails.
 * @{
 */
QOR_API QOR_STATUS yvo_get_card_typeHnd(QOR_HANDLE *handle, uint8_t *type);
QOR_API QOR_STATUS yvo_get_card_typeM(QOR_HANDLE *handle, uint8_t *type);
QOR_API QOR_STATUS yvo_get_card_type(uint8_t *type);
/** @} */

/**
 * @name yvo_set_card_daily_duration
 * Sets the card's daily duration.
 * @{
 */
QOR_API QOR_STATUS yvo_set_card_daily_durationHnd(QOR_HANDLE *handle, uint16_t duration);
QOR_API QOR_STATUS yvo_set_card_daily_durationM(QOR_HANDLE *handle, uint16_t duration);
QOR_API QOR_STATUS yvo_set_card_daily_duration(uint16_t duration);
/** @} */

/**
 * @name yvo_get_card_daily_duration
 * Reads the card's daily duration, which is 0 when the exchange fails.
 * @{
 */
QOR_API QOR_STATUS yvo_get_card_daily_durationHnd(QOR_HANDLE *handle, uint16_t *duration);
QOR_API QOR_STATUS yvo_get_card_daily_durationM(QOR_HANDLE *handle, uint16_t *duration);
QOR_API QOR_STATUS yvo_get_card_daily_duration(uint16_t *duration);
/** @} */

/**
 * @name yvo_set_card_total_duration
 * Sets the card's total duration.
 * @{
 */
QOR_API QOR_STATUS yvo_set_card_total_durationHnd(QOR_HANDLE *handle, uint32_t duration);
QOR_API QOR_STATUS yvo_set_card_total_durationM(QOR_HANDLE *handle, uint32_t duration);
QOR_API QOR_STATUS yvo_set_card_total_duration(uint32_t duration);
/** @} */

/**
 * @name yvo_get_card_total_duration
 * Reads the card's total duration.
 * @{
 */
QOR_API QOR_STATUS yvo_get_card_total_durationHnd(QOR_HANDLE *handle, uint32_t *duration);
QOR_API QOR_STATUS yvo_get_card_total_durationM(QOR_HANDLE *handle, uint32_t *duration);
QOR_API QOR_STATUS yvo_get_card_total_duration(uint32_t *duration);
/** @} */

/**
 * @name yvo_get_card_number
 * Reads the card number, which has 16 bits.
 * @{
 */
QOR_API QOR_STATUS yvo_get_card_numberHnd(QOR_HANDLE *handle, uint32_t *number);
QOR_API QOR_STATUS yvo_get_card_numberM(QOR_HANDLE *handle, uint32_t *number);
QOR_API QOR_STATUS yvo_get_card_number(uint32_t *number);
/** @} */

/**
 * @name yvo_set_credit_and_period_validity
 * Sets the credit and the period in which it is valid. Years are full ones; the reader keeps those
 * from 2000 to 2255. Another year, a field above 255 or a date that mktime() cannot represent is
 * QOR_PARAMETERS_ERROR, and nothing is sent.
 * @{
 */
QOR_API QOR_STATUS yvo_set_credit_and_period_validityHnd(QOR_HANDLE *handle, int32_t credit,
    int32_t begin_year, int32_t begin_month, int32_t begin_day, int32_t begin_hour,
    int32_t begin_minute, int32_t end_year, int32_t end_month, int32_t end_day, int32_t end_hour,
    int32_t end_minute);
QOR_API QOR_STATUS yvo_set_credit_and_period_validityM(QOR_HANDLE *handle, int32_t credit,
    int32_t begin_year, int32_t begin_month, int32_t begin_day, int32_t begin_hour,
    int32_t begin_minute, int32_t end_year, int32_t end_month, int32_t end_day, int32_t end_hour,
    int32_t end_minute);
QOR_API QOR_STATUS yvo_set_credit_and_period_validity(int32_t credit, int32_t begin_year,
    int32_t begin_month, int32_t begin_day, int32_t begin_hour, int32_t begin_minute,
    int32_t end_year, int32_t end_month, int32_t end_day, int32_t end_hour, int32_t end_minute);
/** @} */

/**
 * @name yvo_get_credit_and_period_validity
 * Reads the credit and the period in which it is valid.
 * @{
 */
QOR_API QOR_STATUS yvo_get_credit_and_period_validityHnd(QOR_HANDLE *handle, int32_t *credit,
    int32_t *begin_year, int32_t *begin_month, int32_t *begin_day, int32_t *begin_hour,
    int32_t *begin_minute, int32_t *end_year, int32_t *end_month, int32_t *end_day,
    int32_t *end_hour, int32_t *end_minute);
QOR_API QOR_STATUS yvo_get_credit_and_period_validityM(QOR_HANDLE *handle, int32_t *credit,
    int32_t *begin_year, int32_t *begin_month, int32_t *begin_day, int32_t *begin_hour,
    int32_t *begin_minute, int32_t *end_year, int32_t *end_month, int32_t *end_day,
    int32_t *end_hour, int32_t *end_minute);
QOR_API QOR_STATUS yvo_get_credit_and_period_validity(int32_t *credit, int32_t *begin_year,
    int32_t *begin_month, int32_t *begin_day, int32_t *begin_hour, int32_t *begin_minute,
    int32_t *end_year, int32_t *end_month, int32_t *end_day, int32_t *end_hour,
    int32_t *end_minute);
/** @} */

QOR_END_DECLS

#endif
