#include "ndef/edit.hpp"

namespace qor::ndef {
namespace {

constexpr size_t kLengthOffset = 1;

// A copy of one message that is changed step by step, and the writes that do the same on the tag.
class Editor {
 public:
  explicit Editor(const Tlv& tlv) : tlv_(tlv), message_(tlv.value()) {}

  ByteView message() const { return message_; }

  void set_header(const RecordMark& record) {
    message_[record.offset] = record.header;
    write(tlv_.head_size + record.offset, Bytes{record.header});
  }

  // Keeps the first `length` bytes, and moves them when the length field changes its size.
  void keep(size_t length, size_t head_size) {
    message_.resize(length);
    if (head_size != tlv_.head_size) write(head_size, message_);
    tlv_.head_size = head_size;
  }

  // Sets the length to 0, and the rest of a long length field to null TLVs, so that the message
  // reads as empty until its real length is written.
  void empty() { write(kLengthOffset, Bytes(tlv_.head_size - kLengthOffset, kNullTlv)); }

  void set_length(size_t length) { write(kLengthOffset, length_field(length, tlv_.head_size)); }

  Patches finish(size_t length) {
    set_length(length);
    return take();
  }

  void write(size_t offset, ByteView bytes) { tlv_.window.patch(patches_, offset, bytes); }
  Patches take() { return std::move(patches_); }

 private:
  Tlv tlv_;
  Bytes message_;
  Patches patches_;
};

// The offset of the first thing behind the message that is not padding.
size_t end_of_padding(const Tlv& message) {
  size_t offset = message.end();
  while (offset < message.window.size() && message.window[offset] == kNullTlv) ++offset;
  return offset;
}

// What goes from `offset` to the old end of a message that has shrunk: the terminator moves up, if
// it came right after the message, and the rest becomes padding.
Bytes vacated(const Tlv& message, size_t offset) {
  Bytes bytes(message.end() - offset, kNullTlv);
  if (message.window.copy(message.end(), 1) == Bytes{kTerminatorTlv}) {
    bytes.insert(bytes.begin(), kTerminatorTlv);
  }
  return bytes;
}

Patches emptied(const Tlv& message, Editor& editor) {
  Bytes bytes{kMessageTlv, 0};
  append(bytes, vacated(message, kShortHeadSize));
  editor.write(0, bytes);
  return editor.take();
}

// The headers that change when the last of two or more records goes: the one before it becomes the
// last, and the one that goes keeps the form of a last record. Left behind the shorter message
// until it is cleared, that header (ME without MB, 0x40 to 0x7F) ends the TLV stream there, where
// another might start a TLV.
RecordMarks closed_without_last(const RecordMarks& records) {
  RecordMarks changed;
  for (size_t index = 0; index < records.size(); ++index) {
    const RecordMark& record = records[index];
    const uint8_t header = placed(record.header, index == 0, index + 2 >= records.size());
    if (header != record.header) changed.push_back({record.offset, header});
  }
  return changed;
}

Result<Patches> without_last_record(const Tlv& message, Editor& editor) {
  QOR_TRY(records, mark_records(editor.message()));
  if (records.empty()) return fail(QOR_NDEF_MESSAGE_NOT_FOUND);
  if (records.size() == 1) return emptied(message, editor);

  for (const RecordMark& record : closed_without_last(records)) editor.set_header(record);
  const size_t length = records.back().offset;
  const size_t head_size = head_size_for(length);
  const Bytes cleared = vacated(message, head_size + length);
  if (head_size == message.head_size) {
    // Cleared bytes inside the old length would be read as records that nobody wrote, so the
    // length comes first. Until the clearing, the old last record lies behind the message.
    editor.set_length(length);
    editor.write(head_size + length, cleared);
    return editor.take();
  }
  // Moving back over its long length field, the message is emptied first, and given its length
  // only once nothing of the old one is left behind it.
  editor.empty();
  editor.keep(length, head_size);
  editor.write(head_size + length, cleared);
  return editor.finish(length);
}

}  // namespace

Result<AppendPlan> plan_append(const Image& image, size_t message_number, const Record& record) {
  QOR_TRY(message, find_message(image, message_number));
  Editor editor{message};
  QOR_TRY(records, mark_records(editor.message()));
  Bytes added = encode_as_last(record, records);
  if (added.empty()) return AppendPlan{{}, message.window};

  const size_t length = message.length + added.size();
  const size_t head_size = std::max(message.head_size, head_size_for(length));
  const size_t end = head_size + length;
  const size_t next = end_of_padding(message);
  const bool tlv_follows = next < message.window.size() && has_value(message.window[next]);
  if (end > (tlv_follows ? next : message.window.size())) return fail(QOR_BUFFER_OVERFLOW);
  // The record covers what ended the stream. An area that is full needs no terminator.
  if (next < end && end < message.window.size()) added.push_back(kTerminatorTlv);

  // A message that has to move is emptied first, as in the NFC Forum Type 2 Tag write procedure:
  // until its new length is written, a card that leaves the field holds no records at all, rather
  // than records pieced together from the old and the moved bytes.
  if (head_size != message.head_size && message.length != 0) editor.empty();
  for (const RecordMark& earlier : reopened(records)) editor.set_header(earlier);
  editor.keep(message.length, head_size);
  editor.write(head_size + message.length, added);

  Window payload = message.window;
  payload.advance(end - record.payload.size());
  return AppendPlan{editor.finish(length), payload};
}

Result<Patches> plan_erase(const Image& image, size_t message_number, Erase what) {
  QOR_TRY(message, find_message(image, message_number));
  Editor editor{message};
  if (what == Erase::LastRecord) return without_last_record(message, editor);
  return message.length == 0 ? Patches{} : emptied(message, editor);
}

Bytes encode_as_last(Record record, const RecordMarks& earlier) {
  record.header = placed(record.header, earlier.empty(), true);
  return encode(record);
}

RecordMarks reopened(const RecordMarks& records) {
  RecordMarks changed;
  for (const RecordMark& record : records) {
    const uint8_t header = placed(record.header, &record == &records.front(), false);
    if (header != record.header) changed.push_back({record.offset, header});
  }
  return changed;
}

RecordMark last_but_one_closed(const RecordMarks& records) {
  const size_t index = records.size() - 2;
  return {records[index].offset, placed(records[index].header, index == 0, true)};
}

}  // namespace qor::ndef
