#include "tls/record/stream.hpp"

#include <exception>

#include "crypto/random.hpp"
#include "tls/handshake/machine.hpp"
#include "tls/record/sending.hpp"

namespace qor::tls {
namespace {

constexpr uint32_t kReleaseSeconds = 5;

// Known from the header alone, so that no body is waited for in vain.
Status check_header(Context& context, const RecordHeader& header) {
  const bool opening = header.version == kSsl30 && context.state == State::Start;
  if (!opening && !is_known_version(header.version)) return fail(kBadVersion);
  if (header.size > kMaxFragmentSize) return refuse(context, Alert::RecordOverflow, kMalformed);
  return {};
}

Result<ByteView> unprotect(Context& context, const RecordHeader& header, ByteView fragment) {
  const auto content = context.remote.open(header, fragment);
  if (!content) {
    draw_release_time(context);
    if (content.error() == kBadRecordMac) send_alert(context, Level::Fatal, Alert::BadRecordMac);
  } else if (content->size() > kMaxContentSize) {
    return refuse(context, Alert::RecordOverflow, kMalformed);
  }
  return content;
}

Status receive_alert(Context& context, ByteView content) {
  if (content.size() < 2) return {};
  context.last_alert = static_cast<Alert>(content[1]);
  if (content[0] != wire(Level::Fatal)) {
    // Nothing is sent after it (RFC 5246, 7.2.1), so nothing that follows can count.
    if (context.last_alert == Alert::CloseNotify) context.closed_by_server = true;
    return {};
  }
  context.broken = true;
  return fail(kFatalAlert);
}

Status receive_data(Context& context, ByteView content) {
  // A server that has asked for a renegotiation may go on sending until it sees our hello.
  const bool due = context.state == State::Established || context.state == State::Start;
  if (!due || !context.remote.is_protected()) {
    return refuse(context, Alert::UnexpectedMessage, kUnexpected);
  }
  context.application_data.push(content);
  return {};
}

Status dispatch(Context& context, Content type, ByteView content, ChainCheck check) {
  switch (type) {
    case Content::ChangeCipherSpec:
      return receive_change_cipher_spec(context, content);
    case Content::Alert:
      return receive_alert(context, content);
    case Content::Handshake:
      return status_of(receive_handshake(context, content, check));
    case Content::ApplicationData:
      return receive_data(context, content);
  }
  return fail(kUnknownType);
}

// Gives the size of the whole records that `bytes` starts with.
Result<size_t> receive_records(Context& context, ByteView bytes, ChainCheck check) {
  size_t used = 0;
  for (;;) {
    QOR_TRY(size, receive_record(context, bytes.subspan(used), check));
    if (context.broken) return fail(kBroken);
    if (size == 0) return used;
    used += size;
  }
}

// Whole records are parsed where the caller has them: only a record that is split is copied.
Result<size_t> receive_bytes(Context& context, ByteView bytes, ChainCheck check) try {
  ByteQueue& split = context.input;
  size_t completed = 0;
  // After the close_notify a record that waits is never parsed, so it would never be dropped.
  while (!split.empty() && !bytes.empty() && !context.closed_by_server) {
    const auto header = read_record_header(split.view());
    const size_t wanted = header ? header->record_size() : kRecordHeaderSize;
    const ByteView piece = at_most(bytes, wanted - split.size());
    split.push(piece);
    bytes = bytes.subspan(piece.size());
    QOR_TRY(size, receive_records(context, split.view(), check));
    split.drop(size);
    completed += size;
  }
  QOR_TRY(size, receive_records(context, bytes, check));
  split.push(bytes.subspan(size));
  return completed + size;
} catch (const std::exception&) {
  return fail(kNoMemory);  // here, not in the export: a record may be half digested
}

}  // namespace

Result<size_t> consume_stream(Context& context, ByteView bytes, ChainCheck check) {
  if (context.broken) return fail(kBroken);
  const auto completed = receive_bytes(context, bytes, check);
  if (!completed) context.broken = true;
  if (!completed || context.closed_by_server) context.input.clear();
  return completed;
}

Result<size_t> receive_record(Context& context, ByteView bytes, ChainCheck check) {
  if (context.broken) return fail(kBroken);
  if (context.closed_by_server) return 0;
  const auto header = read_record_header(bytes);
  if (!header) return 0;
  QOR_CHECK(check_header(context, *header));
  if (bytes.size() < header->record_size()) return 0;
  QOR_TRY(content, unprotect(context, *header, bytes.subspan(kRecordHeaderSize, header->size)));
  QOR_CHECK(dispatch(context, header->type, content, check));
  return header->record_size();
}

void draw_release_time(Context& context) {
  context.output.set_release_time(std::chrono::seconds{random_number(kReleaseSeconds)});
}

uint32_t random_number(uint32_t limit) {
  const auto bytes = crypto::random_bytes<4>();
  const uint32_t number = bytes ? little_endian(*bytes) : 0;
  return limit == 0 ? number : number % limit;
}

}  // namespace qor::tls
