/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The steps that the operations of <qor/ndef.h> are made of. The NDEF area of any card is handled
 * as a stream of TLV blocks, as a Type 2 tag stores it. `card_type` is a VXCardType.
 */
#ifndef QOR_LOWLEVEL_NDEF_AREA_H
#define QOR_LOWLEVEL_NDEF_AREA_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The largest NDEF area that the library handles. */
#define QOR_NDEF_AREA_SIZE 10000

/** What rewrite_ndef_tlv() removes. */
enum QOR_NDEF_ERASE_MODE { QOR_NDEF_ERASE_LAST = 0, QOR_NDEF_ERASE_ALL = 1 };

/**
 * The MIFARE Application Directory that was read last, on any handle: MAD1 in bytes 0 to 31, MAD2
 * in bytes 48 to 95, and the version in byte 96. Changing it has no effect.
 */
QOR_API extern uint8_t mad[97];

/** Reads the card's NDEF area into the handle's cache. */
QOR_API QOR_STATUS get_ndef_card_data(QOR_HANDLE *handle);

/**
 * Checks the card's directory, and gives the size of its area: 0 on a MIFARE card, and on failure.
 */
QOR_API QOR_STATUS get_ndef_area_size(QOR_HANDLE *handle, uint8_t card_type, uint16_t *size);

/**
 * Reads the area. `capacity` is the size from get_ndef_area_size(), which only Type 2 tags need.
 *
 * - `area`: at most `QOR_NDEF_AREA_SIZE` bytes, written.
 */
QOR_API QOR_STATUS read_card_data(QOR_HANDLE *handle, uint8_t card_type, uint8_t *area,
    uint16_t *length, uint16_t capacity);

/**
 * Selects the NDEF application of a Type 4 tag, and reads its capability container. The card
 * stays selected. `file_id` has its two bytes in the card's order. Every failure is
 * QOR_NDEF_UNSUPPORTED_CARD_TYPE.
 */
QOR_API QOR_STATUS read_type4_cc(QOR_HANDLE *handle, uint8_t *cc_length, uint16_t *max_read,
    uint16_t *max_write, uint16_t *file_id, uint16_t *file_size, uint8_t *read_access,
    uint8_t *write_access);

/**
 * Writes into the area of a MIFARE card, following its directory. QOR_BUFFER_OVERFLOW, with
 * nothing written, when the bytes go past the end of the area.
 *
 * - `data`: `count` bytes, read.
 */
QOR_API QOR_STATUS ndef_linear_write(QOR_HANDLE *handle, const uint8_t *data, uint16_t position,
    uint16_t count);

/**
 * Erases records on a Type 2 or MIFARE card whose `area` has just been read with
 * read_card_data(). `mode` is a QOR_NDEF_ERASE_MODE.
 *
 * - `area`: `length` bytes, read.
 */
QOR_API QOR_STATUS rewrite_ndef_tlv(QOR_HANDLE *handle, uint8_t message_number, uint8_t card_type,
    const uint8_t *area, uint16_t length, uint8_t mode);

/** ndef_card_initialization() for a card whose type is known. */
QOR_API QOR_STATUS init_card_for_ndef(QOR_HANDLE *handle, uint8_t card_type);

/**
 * Takes apart the capability container of a Type 2 tag. `size` is that of the area, in bytes.
 * Without the magic number 0xE1: QOR_WRONG_NDEF_CARD_FORMAT, and all outputs are 0.
 */
QOR_API QOR_STATUS NDEF_ParseCC(const uint8_t cc[4], uint8_t *major_version, uint8_t *minor_version,
    uint32_t *size, uint32_t *readable, uint32_t *writable);

QOR_END_DECLS

#endif
