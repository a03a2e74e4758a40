// Reading the card in the field, through the handle's cache of its NDEF area.
#pragma once

#include "core/reader.hpp"
#include "ndef/tlv.hpp"

namespace qor::ndef {

Status refresh_cache(Reader& reader);
void invalidate_cache(Reader& reader);

struct StoredRecord {
  uint8_t tnf;
  Bytes type;
  Bytes id;
  Bytes payload;  // of a URI record, the whole URI
};

// Both numbers count from 1. Uses the cache while it is fresh.
Result<StoredRecord> read_record(Reader& reader, size_t message_number, size_t record_number);

// Each count stops at 255.
struct Counts {
  uint8_t messages = 0;
  uint8_t records = 0;
  Bytes by_message;  // two bytes for each: its number, and how many records it has
  uint8_t empty_messages = 0;
};

// Always reads the card.
Result<Counts> count_records(Reader& reader);

}  // namespace qor::ndef
