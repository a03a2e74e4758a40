// Changes to a message in a TLV image, worked out in full before anything is written. The patches
// come in the order in which to write them, with the message's length last, except where an erase
// leaves the message in place: there the removed record is cleared after it.
#pragma once

#include "ndef/tlv.hpp"

namespace qor::ndef {

struct AppendPlan {
  Patches patches;
  Window payload;  // starts where the new record's payload will
};

// A message grows into free space only: QOR_BUFFER_OVERFLOW at the end of the image or at the next
// TLV. A record that encodes to nothing changes nothing.
Result<AppendPlan> plan_append(const Image& image, size_t message_number, const Record& record);

enum class Erase { LastRecord, AllRecords };

Result<Patches> plan_erase(const Image& image, size_t message_number, Erase what);

// How MB and ME change, in any container:

// The bytes of a record that ends a message after the `earlier` ones.
Bytes encode_as_last(Record record, const RecordMarks& earlier);
// The records whose header has to change when another record follows them all, with that header.
RecordMarks reopened(const RecordMarks& records);
// The last but one of two or more records, with the header that makes it the last.
RecordMark last_but_one_closed(const RecordMarks& records);

}  // namespace qor::ndef
