/*
 * Lets an application build a packet piece by piece in a growing buffer, then seal it and queue
 * it. A record starts as a draft: a header with size 0, then plaintext added by append_bytes.
 * finish_record replaces the draft with the sealed record, and queue_packet copies that to the
 * context's output. The broken flag links these steps: once an append has failed, later calls
 * refuse the packet.
 */
#include "tls/record/packet_api.hpp"

#include <cstdlib>
#include <memory>

#include "base/byte_writer.hpp"
#include "base/heap.hpp"
#include "tls/handshake/message.hpp"

namespace qor::tls::api {
namespace {

constexpr size_t kGrowthStep = 4095;
constexpr size_t kHintSlack = 10;

using OwnedPacket = std::unique_ptr<tls_packet, decltype(&destroy_packet)>;

ByteView contents(const tls_packet& packet) { return {packet.buffer, packet.length}; }

// Not realloc(), which would leave the old contents about.
bool reserve(tls_packet& packet, size_t capacity) {
  // The bound keeps every length within the int that append_bytes returns. On failure the packet
  // keeps its old buffer.
  auto* buffer = capacity <= INT32_MAX ? static_cast<uint8_t*>(std::calloc(capacity, 1)) : nullptr;
  if (!buffer) return false;
  copy_bytes(contents(packet), {buffer, capacity});
  heap_free(std::exchange(packet.buffer, buffer));
  packet.capacity = static_cast<uint32_t>(capacity);
  return true;
}

tls_packet* create(Context* context, size_t capacity, ByteView start) {
  OwnedPacket packet{new tls_packet{.context = context}, destroy_packet};
  if (!reserve(*packet, capacity) || append_bytes(*packet, start) < 0) return nullptr;
  return packet.release();
}

// The two hello requests stay out of the handshake hash. The check for emptiness must come before
// front().
bool is_hashed(const RecordHeader& header, ByteView content) {
  return header.type == Content::Handshake && !content.empty() &&
         content.front() != wire(Message::HelloRequest) &&
         content.front() != wire(Message::HelloVerifyRequest);
}

Result<Bytes> finished_record(Context* context, ByteView draft) {
  const auto header = read_record_header(draft);
  if (!header || draft.size() > kRecordHeaderSize + kMaxContentSize) return fail(kFailed);
  const ByteView content = draft.subspan(kRecordHeaderSize);
  // Without a context there are no keys, so a fresh Direction writes the record unprotected.
  if (!context) return Direction{}.seal(header->type, header->version, content);
  if (is_hashed(*header, content)) hash_message(*context, content);
  return context->local.seal(header->type, header->version, content);
}

}  // namespace

tls_packet* make_packet(Context* context, const Result<Bytes>& bytes) {
  return bytes ? create(context, kGrowthStep, *bytes) : nullptr;
}

tls_packet* create_record(Context* context, uint8_t type, uint16_t version, int size_hint) {
  // A hint of 100 reserves 110 bytes, which leaves room for the 5-byte header. Zero or a negative
  // hint means the default.
  return create(context, size_hint > 0 ? static_cast<size_t>(size_hint) + kHintSlack : kGrowthStep,
                ByteWriter{}.u8(type).be16(version).be16(0));
}

tls_packet* create_message(Context* context, uint8_t type) {
  return make_packet(context, make_message(static_cast<Message>(type), {}));
}

void destroy_packet(tls_packet* packet) {
  if (packet) heap_free(packet->buffer);
  delete packet;
}

int append_bytes(tls_packet& packet, ByteView bytes) {
  if (packet.broken) return QOR_TLS_FAILED;
  if (bytes.empty()) return 0;
  const size_t length = packet.length + bytes.size();
  // Rounds up to a whole number of steps: 4090 bytes and 10 more make 4100, so the capacity
  // becomes 2 * 4095 = 8190.
  if (length > packet.capacity && !reserve(packet, (length / kGrowthStep + 1) * kGrowthStep)) {
    packet.broken = 1;
    return QOR_TLS_FAILED;
  }
  copy_bytes(bytes, ByteSpan{packet.buffer, length}.subspan(packet.length));
  packet.length = static_cast<uint32_t>(length);
  return static_cast<int>(length);
}

int append_number(tls_packet& packet, uint32_t number, size_t width) {
  // Keeps the low bytes in big-endian order: 0x010203 with width 3 gives 01 02 03. The width must
  // not exceed 4.
  return append_bytes(packet, ByteWriter{}.be32(number).view().last(width));
}

void finish_record(tls_packet& packet) {
  if (packet.broken) return;
  packet.broken = 1;  // until it is sealed, so that no failure leaves plaintext fit to be sent
  const auto record = finished_record(packet.context, contents(packet));
  wipe(packet.buffer, std::exchange(packet.length, 0));
  if (!record) return;
  packet.broken = 0;
  // Starts again at length 0. If the sealed record does not fit and memory runs out, this marks
  // the packet broken again.
  append_bytes(packet, *record);
}

int queue_packet(tls_packet* packet) {
  // Takes ownership before any check, so that each way out frees the packet.
  const OwnedPacket owned{packet, destroy_packet};
  if (!packet || packet->broken || !packet->context) return QOR_TLS_FAILED;
  packet->context->output.push(contents(*packet));
  return static_cast<int>(packet->length);
}

// The record is sealed here and has its sequence number already, so it must be sent in the order
// of building and not go through finish_record. Data over 16384 bytes is refused, not split.
tls_packet* build_data(Context& context, ByteView data) {
  if (data.empty() || data.size() > kMaxContentSize) return nullptr;
  return make_packet(&context, context.local.seal(Content::ApplicationData, context.version, data));
}

}  // namespace qor::tls::api
