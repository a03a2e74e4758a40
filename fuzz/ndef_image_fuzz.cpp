// Hostile TLV images and payloads, without a reader in between, which makes this far faster than
// ndef_fuzz. The input is a message's number, the size of a record to add, and the image. Beyond
// not crashing: an edit does to that message what it should, and leaves all the others alone.
#include <cstdlib>

#include "ndef/containers/type2.hpp"
#include "ndef/typed/describe.hpp"
#include "ndef/typed/kinds.hpp"

namespace {

using namespace qor;
using namespace qor::ndef;

void require(bool condition) {
  if (!condition) std::abort();
}

Image image_in(ByteView area) { return {area, Type2Tag::kAreaAddress}; }

// Up to the end of the stream, or to a TLV that is broken.
std::vector<Bytes> messages_in(ByteView area) {
  std::vector<Bytes> messages;
  MessageWalker walker{image_in(area)};
  while (const auto tlv = walker.next()) messages.push_back(tlv->value());
  return messages;
}

Bytes patched(ByteView area, const Patches& patches) {
  Bytes copy = to_bytes(area);
  for (const auto& [position, bytes] : patches) {
    require(position + bytes.size() <= copy.size());
    copy_bytes(bytes, ByteSpan{copy}.subspan(position));
  }
  return copy;
}

// With MB on the first record only, and ME on the last only.
Bytes well_flagged(Bytes message) {
  const RecordMarks records = mark_records(message).value();
  for (const RecordMark& record : records) message[record.offset] &= 0x3F;
  if (records.empty()) return message;
  message.front() |= 0x80;
  message[records.back().offset] |= 0x40;
  return message;
}

void describe_records(ByteView message) {
  ByteReader records{message};
  while (const auto record = decode(records)) describe(record->type, expanded_payload(*record));
}

void exercise(ByteView area, size_t number, size_t payload_size) {
  const std::vector<Bytes> before = messages_in(area);
  if (number > before.size()) return;
  const Bytes& message = before[number - 1];
  describe_records(message);
  const auto expect = [&](const Patches& patches, Bytes content) {
    std::vector<Bytes> after = before;
    after[number - 1] = well_flagged(std::move(content));
    require(messages_in(patched(area, patches)) == after);
  };

  const Bytes payload(payload_size, kMessageTlv);
  const Record record = make_record(kText.tnf, as_bytes(kText.type), {}, payload);
  if (const auto plan = plan_append(image_in(area), number, record)) {
    expect(plan->patches, ByteWriter{}.bytes(message).bytes(encode(record)).take());
  }
  if (const auto patches = plan_erase(image_in(area), number, Erase::LastRecord)) {
    expect(*patches, to_bytes(at_most(message, mark_records(message)->back().offset)));
  }
  expect(plan_erase(image_in(area), number, Erase::AllRecords).value(), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  exercise({data + 2, size - 2}, 1U + data[0] % 4, 2U * data[1]);
  return 0;
}
