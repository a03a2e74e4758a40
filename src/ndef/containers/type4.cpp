/*
 * Reads and edits the single message of a Type 4 tag directly in its file. Reading wraps the
 * message in a TLV, so that it has the form of an area on a linear tag. Append and erase fetch
 * just the record heads, work out which header bytes change, and write the message length last.
 * The deselecting guard is declared before the first exchange in each operation, so it also runs
 * on early returns.
 */
#include "ndef/containers/type4.hpp"

#include <qor/card_type.h>

#include "card/card_id.hpp"
#include "iso14443_4/mode.hpp"
#include "ndef/containers/ndef_file.hpp"

namespace qor::ndef {
namespace {

// What still makes an area of kMaxAreaSize with the head of its TLV and the terminator.
constexpr size_t kMaxMessageSize = kMaxAreaSize - kLongHeadSize - 1;

constexpr uint8_t kStMicroelectronics = 0x02;
constexpr size_t kM24srMaxWrite = 58;

// An M24SR takes less at a time than its capability container says.
Result<size_t> write_limit(Reader& reader) {
  const auto card = read_card_id(reader);
  if (!card) return fail(QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  const uint8_t product = card->uid[1];
  const bool is_m24sr =
      card->uid_size == 7 && card->uid[0] == kStMicroelectronics &&
      (product == M24SR02 || product == M24SR04 || product == M24SR16 || product == M24SR64);
  return is_m24sr ? kM24srMaxWrite : kMaxMessageSize;
}

// The header byte decides how long the head is, so the minimum is read first and then what is
// missing. A head with a four-byte payload length and no ID takes 6 bytes, so 3 more follow.
Result<RecordHead> read_record_head(NdefFile& file, size_t offset) {
  constexpr size_t kKnown = RecordHead::kMinSize;
  QOR_TRY(head, file.read_field(offset, kKnown, QOR_WRONG_NDEF_CARD_FORMAT));
  if (const size_t missing = RecordHead::size(head[0]) - kKnown; missing != 0) {
    QOR_TRY(rest, file.read_field(offset + kKnown, missing, QOR_WRONG_NDEF_CARD_FORMAT));
    qor::append(head, rest);
  }
  ByteReader fields{head};
  return RecordHead::decode(fields);
}

// Reads only the heads. A message too short for one has no records.
Result<RecordMarks> walk_records(NdefFile& file, size_t length) {
  RecordMarks records;
  if (length < RecordHead::kMinSize) return records;
  if (length > file.max_message_size()) return fail(QOR_WRONG_NDEF_CARD_FORMAT);
  for (size_t offset = 0; offset < length;) {
    QOR_TRY(head, read_record_head(file, offset));
    // Since offset is below length, the subtraction cannot wrap. This also catches a tail too
    // short for a head.
    if (head.record_size() > length - offset) return fail(QOR_WRONG_NDEF_CARD_FORMAT);
    records.push_back({offset, head.header});
    offset += head.record_size();
  }
  return records;
}

}  // namespace

bool Type4Tag::serves(uint8_t card_type) {
  return card_type == VX_NTAG_413_DNA || card_type == VX_NTAG_424_DNA ||
         card_type == VX_GENERIC_ISO14443_4;
}

Result<uint16_t> Type4Tag::read_directory() {
  const DeselectOnExit deselect{reader()};
  QOR_TRY(capabilities, read_type4_capabilities(reader()));
  return capabilities.file_size;
}

Result<Bytes> Type4Tag::read_area(uint16_t) {
  const DeselectOnExit deselect{reader()};
  QOR_TRY(file, NdefFile::open(reader()));
  QOR_TRY(length, file.read_length(QOR_WRONG_NDEF_CARD_FORMAT));
  // A length that the file cannot hold is a format error, while one that is merely more than an
  // area can take is an overflow.
  if (length > file.max_message_size()) return fail(QOR_NDEF_CARD_FORMAT_ERROR);
  if (length > kMaxMessageSize) return fail(QOR_BUFFER_OVERFLOW);
  QOR_TRY(message, file.read_message(length, QOR_NDEF_CARD_FORMAT_ERROR));
  return wrap_message(message);
}

// Only the length is cleared; the old message bytes stay in the file.
Status Type4Tag::format() {
  const DeselectOnExit deselect{reader()};
  QOR_TRY(file, NdefFile::open(reader()));
  QOR_TRY(length, file.read_length(QOR_NDEF_CARD_FORMAT_ERROR));
  return length == 0 ? Status{} : file.write_length(0);
}

Status Type4Tag::append(size_t, const Record& record, uint8_t&) {
  const DeselectOnExit deselect{reader()};
  QOR_TRY(max_piece, write_limit(reader()));
  QOR_TRY(file, NdefFile::open(reader()));
  QOR_TRY(length, file.read_length(QOR_WRONG_NDEF_CARD_FORMAT));
  QOR_TRY(records, walk_records(file, length));

  const Bytes added = encode_as_last(record, records);
  if (added.empty()) return {};
  // A length of 1 or 2 yields no records, and the new record then overwrites those bytes.
  const size_t offset = records.empty() ? 0 : length;
  const size_t end = offset + added.size();
  // Checked before the first write, so a record that does not fit leaves the tag unchanged.
  if (end > std::min(file.max_message_size(), kMaxMessageSize)) return fail(QOR_BUFFER_OVERFLOW);

  QOR_CHECK(file.write(offset, added, max_piece));
  // The former last record loses its ME flag: a lone short record with header 0xD1 becomes 0x91.
  for (const RecordMark& earlier : reopened(records)) {
    QOR_CHECK(file.write_byte(earlier.offset, earlier.header));
  }
  return file.write_length(end);
}

Status Type4Tag::erase(size_t, Erase what) {
  return what == Erase::AllRecords ? format() : erase_last_record();
}

Status Type4Tag::erase_last_record() {
  const DeselectOnExit deselect{reader()};
  QOR_TRY(file, NdefFile::open(reader()));
  QOR_TRY(length, file.read_length(QOR_WRONG_NDEF_CARD_FORMAT));
  if (length == 0) return {};
  QOR_TRY(records, walk_records(file, length));
  // Besides emptying the message, this keeps last_but_one_closed() from being called with fewer
  // than two records, where its index would wrap.
  if (records.size() <= 1) return file.write_length(0);

  const RecordMark last = last_but_one_closed(records);
  QOR_CHECK(file.write_byte(last.offset, last.header));
  // The last record's offset is the new length: with records at 0 and 20, the message shrinks to
  // 20 bytes.
  return file.write_length(records.back().offset);
}

}  // namespace qor::ndef
