/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The encoder of single NDEF records, and the checksum of the reader's stored message.
 */
#ifndef QOR_LOWLEVEL_NDEF_RECORD_H
#define QOR_LOWLEVEL_NDEF_RECORD_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** One record, to be encoded. */
typedef struct ndef_record {
  uint8_t header; /**< TNF in bits 0-2, IL 0x08, SR 0x10, CF 0x20, ME 0x40, MB 0x80 */
  uint8_t type_length;
  uint32_t payload_length;
  uint8_t id_length;
  const uint8_t *type;
  const uint8_t *id; /**< read only with IL */
  const uint8_t *payload;
} ndef_record;

/** The room that the encoder needs for an ndef_record. */
#define QOR_NDEF_RECORD_ROOM(record) \
  ((uint64_t)7 + (record).type_length + (record).id_length + (record).payload_length)

/**
 * Encodes a record, and gives its `size`. The header is taken as it is, so set SR only for a
 * payload below 256 bytes. TNF 5 and 6 have no type. The size is 0 for TNF 0 and 7, and when a
 * field that is needed is null.
 *
 * - `bytes`: at most `QOR_NDEF_RECORD_ROOM(record)` bytes, written.
 */
QOR_API void ndef_record_to_byte_array(uint8_t *bytes, uint32_t *size, ndef_record record);

/**
 * ndef_record_to_byte_array(), which also tells where in `bytes` the payload starts.
 *
 * - `bytes`: at most `QOR_NDEF_RECORD_ROOM(record)` bytes, written.
 */
QOR_API void ndef_record_to_byte_array_mirroring(uint8_t *bytes, uint32_t *size,
    uint32_t *payload_offset, uint32_t unused, ndef_record record);

/**
 * The CRC-8 with polynomial 0x31 and start 0xFF, unreflected and without a final XOR.
 *
 * - `data`: `length` bytes, read.
 */
QOR_API uint8_t CRC8(const uint8_t *data, uint8_t length);

QOR_END_DECLS

#endif
