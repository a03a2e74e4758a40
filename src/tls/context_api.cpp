/*
 * Gives a connection the plain pointers, lengths and int codes of a C interface. Received bytes
 * enter through consume(), which passes them to the record stream, and bytes to send are shown as
 * views into the context's `output`, so the caller does not own them. reset() starts the
 * connection over but keeps the roots, the protocols and `broken`, so a broken context stays
 * broken.
 */
#include "tls/context_api.hpp"

namespace qor::tls::api {
namespace {

const uint8_t* expose(ByteView bytes, uint32_t& length) {
  length = static_cast<uint32_t>(bytes.size());
  return bytes.empty() ? nullptr : bytes.data();
}

}  // namespace

void reset(Context& context) {
  context.state = State::Start;
  context.closed_by_server = false;
  context.server_name.clear();
  context.identity = {};
  context.negotiation = {};
  context.local = {};
  context.remote = {};
  context.application_data = {};
}

void make_exportable(Context& context, bool on) {
  context.exportable = on;
  if (!on) context.negotiation.exported_keys = Bytes{};
}

// -1 when broken, 1 once established, 0 while the handshake is still under way.
int established(const Context& context) { return context.broken ? -1 : context.established(); }

int offload_to_kernel(const Context& context) {
  const bool ready = context.established() && context.local.is_protected() &&
                     !context.negotiation.exported_keys.empty();
  return ready ? QOR_TLS_NOT_SUPPORTED : QOR_TLS_FAILED;
}

int consume(Context& context, ByteView bytes, int count, ChainCheck check) {
  if (!context.broken && count > 0 && bytes.empty()) {
    context.broken = true;
    return QOR_TLS_NO_MEMORY;
  }
  return count_or_code(consume_stream(context, bytes, check));
}

size_t add_application_data(Context& context, ByteView bytes) {
  context.application_data.push(bytes);
  return bytes.size();
}

const uint8_t* queued_bytes(Context& context, uint32_t& length) {
  return expose(context.output.fetch(), length);
}

// Gives one whole record or nothing. An offset past the end is cut to it: 100 with 60 bytes queued
// leaves an empty rest, hence null and length 0, the same answer as for an incomplete record.
const uint8_t* queued_record(Context& context, uint32_t& length, uint32_t offset) {
  const ByteView all = context.output.fetch();
  const ByteView rest = all.subspan(std::min<size_t>(offset, all.size()));
  const auto header = read_record_header(rest);
  const bool whole = header && header->record_size() <= rest.size();
  return expose(rest.first(whole ? header->record_size() : 0), length);
}

void sleep_at_random(Context* context, uint32_t limit_us) {
  if (context) {
    draw_release_time(*context);
  } else if (limit_us != 0) {
    pause(Duration{random_number(limit_us)});
  }
}

}  // namespace qor::tls::api
