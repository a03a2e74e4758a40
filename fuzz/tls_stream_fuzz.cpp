// Plays a hostile TLS server. The first byte chooses where the connection stands and the size of
// the pieces in which the rest arrives.
#include <qor/lowlevel/tls_certificates.h>
#include <qor/lowlevel/tls_context.h>
#include <qor/lowlevel/tls_handshake.h>

#include "tls/handshake/key_schedule.hpp"

namespace {

using namespace qor;
using namespace qor::tls;

enum Mode { kFresh, kFreshWithCheck, kEstablishedGcm, kEstablishedCbc, kModes };

// As if a handshake had just ended. Gives the server's sending side.
Direction establish(Context& context, uint16_t suite_id) {
  Negotiation& agreed = context.negotiation;
  agreed.suite_id = suite_id;
  agreed.premaster_secret = agreed.client_verify_data = agreed.server_verify_data = Bytes(12);
  agreed.secure_renegotiation = true;
  context.state = State::Established;
  Direction server;
  if (!derive_keys(context)) std::abort();
  server.prepare(*make_protection(context.suite().bulk, agreed.server_keys));
  for (Direction* direction : {&server, &context.local, &context.remote}) {
    if (!direction->change_cipher()) std::abort();
  }
  return server;
}

// Protects each record of version 1.2, so that its content is reached. Others stay forgeries.
Bytes seal_records(Direction server, ByteView input) {
  Bytes stream;
  while (const auto header = read_record_header(input)) {
    if (header->version != kTls12 || header->record_size() > input.size()) break;
    append(stream,
           *server.seal(header->type, kTls12, input.subspan(kRecordHeaderSize, header->size)));
    input = input.subspan(header->record_size());
  }
  append(stream, input);
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int mode = data[0] % kModes;
  const size_t piece_size = data[0] < kModes ? size : data[0] / kModes;
  const ByteView input{data + 1, size - 1};

  Context context{kTls12};
  tls_sni_set(&context, "door.example");
  tls_add_alpn(&context, "h2");
  Bytes stream = to_bytes(input);
  if (mode >= kEstablishedGcm) {
    stream = seal_records(establish(context, mode == kEstablishedGcm ? 0xC030 : 0x002F), input);
  } else {
    tls_client_connect(&context);
  }

  for (ByteView rest = stream; !rest.empty();) {
    const ByteView piece = at_most(rest, piece_size);
    tls_consume_stream(&context, piece.data(), static_cast<int>(piece.size()),
                       mode == kFreshWithCheck ? tls_default_verify : nullptr);
    rest = rest.subspan(piece.size());
  }
  // Nobody who lacks the keys can complete a handshake or deliver data.
  if (mode < kEstablishedGcm && (context.established() || !context.application_data.empty())) {
    std::abort();
  }
  return 0;
}
