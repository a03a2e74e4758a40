#include "tls/handshake/machine.hpp"

#include "tls/handshake/certificate_list.hpp"
#include "tls/handshake/certificate_verify.hpp"
#include "tls/handshake/client_hello.hpp"
#include "tls/handshake/client_key_exchange.hpp"
#include "tls/handshake/finished.hpp"
#include "tls/handshake/message.hpp"
#include "tls/handshake/server_hello.hpp"
#include "tls/handshake/server_key_exchange.hpp"
#include "tls/record/sending.hpp"

namespace qor::tls {
namespace {

using enum State;

Status ignore(Context&, ByteView) { return {}; }

Status on_certificate_request(Context& context, ByteView) {
  context.negotiation.certificate_requested = true;
  context.negotiation.client_verified = false;
  return {};
}

struct Transition {
  Message message;
  State earliest;
  State latest;  // the states in between are those of optional messages
  State next;
  Status (*take)(Context&, ByteView body);
};

constexpr Transition kTransitions[] = {
    {Message::ServerHello, Start, Start, GotServerHello, on_server_hello},
    {Message::Certificate, GotServerHello, GotServerHello, GotCertificate, on_certificate},
    {Message::CertificateStatus, GotCertificate, GotCertificate, GotCertificateStatus, ignore},
    {Message::ServerKeyExchange, GotCertificate, GotCertificateStatus, GotKeyExchange,
     on_server_key_exchange},
    {Message::CertificateRequest, GotCertificate, GotKeyExchange, GotCertificateRequest,
     on_certificate_request},
    {Message::ServerHelloDone, GotCertificate, GotCertificateRequest, GotHelloDone, on_hello_done},
    // Our flight leads to SentKeyExchange.
    {Message::NewSessionTicket, SentKeyExchange, SentKeyExchange, GotTicket, ignore},
    // The server's ChangeCipherSpec, which is a record of its own, leads to GotChangeCipherSpec.
    {Message::Finished, GotChangeCipherSpec, GotChangeCipherSpec, Established, on_finished},
};

const Transition* find_transition(Message type) {
  const Transition* step = std::ranges::find(kTransitions, type, &Transition::message);
  return step != std::end(kTransitions) ? step : nullptr;
}

// Known messages for which there is no transition.
constexpr Message kNeverDue[] = {Message::HelloRequest, Message::ClientHello,
                                 Message::HelloVerifyRequest, Message::CertificateVerify,
                                 Message::ClientKeyExchange};

constexpr std::pair<QOR_STATUS, Alert> kAlerts[] = {
    {kMalformed, Alert::DecodeError},
    {kInsecure, Alert::InsufficientSecurity},
    {kUnexpected, Alert::UnexpectedMessage},
    {kCompressed, Alert::DecompressionFailure},
    {kNoMemory, Alert::InternalError},
    {kNotVerified, Alert::BadRecordMac},
    {kBadCertificate, Alert::BadCertificate},
    {kUnsupportedCertificate, Alert::UnsupportedCertificate},
};

// Tells the server why the handshake ends, unless it has been told or there is no alert for it.
auto abandon(Context& context, QOR_STATUS error) {
  for (const auto& [cause, alert] : kAlerts) {
    if (cause == error && !context.broken) send_alert(context, Level::Fatal, alert);
  }
  context.broken = true;
  return fail(error);
}

Status send_message(Context& context, const Result<Bytes>& message) {
  return status_of(queue(context, seal_message(context, message)));
}

Status send_flight(Context& context) {
  const bool requested = context.negotiation.certificate_requested;
  if (requested) QOR_CHECK(send_message(context, client_certificate(context)));
  QOR_CHECK(send_message(context, client_key_exchange(context)));
  if (requested && !certificates_to_send(context).empty()) {
    if (!send_message(context, certificate_verify(context))) {
      send_close_notify(context);  // a wrong PIN, say, which is not the server's fault
      return {};
    }
    context.negotiation.client_verified = true;
  }
  QOR_CHECK(queue(context, seal_change_cipher_spec(context)));
  return send_message(context, client_finished(context));
}

Status on_hello_request(Context& context) {
  // Without RFC 5746, nothing would tie a new handshake to this connection.
  if (!context.negotiation.secure_renegotiation) {
    send_alert(context, Level::Warning, Alert::NoRenegotiation);
    return {};
  }
  context.state = Start;
  return status_of(start_handshake(context));
}

Status receive_message(Context& context, ByteView message, ChainCheck check) {
  const auto type = static_cast<Message>(message.front());
  if (type == Message::HelloRequest && context.state == Established) {
    return on_hello_request(context);
  }
  QOR_CHECK(accept_message(context, type, message.subspan(kMessageHeaderSize)));
  note_message(context, message);
  if (type == Message::Certificate) judge_server_chain(context, check);
  if (type == Message::ServerHelloDone) return send_flight(context);
  return {};
}

}  // namespace

Result<size_t> start_handshake(Context& context) {
  if (context.broken) return fail(kUnexpected);
  return queue(context, seal_message(context, client_hello(context)));
}

bool is_due(const Context& context, Message type) {
  const Transition* step = find_transition(type);
  return step && context.state >= step->earliest && context.state <= step->latest;
}

Status accept_message(Context& context, Message type, ByteView body) {
  const Transition* step = find_transition(type);
  if (!step && std::ranges::count(kNeverDue, type) == 0) return fail(kUnknownType);
  if (!step || !is_due(context, type)) return fail(kUnexpected);
  QOR_CHECK(step->take(context, body));
  context.state = step->next;
  return {};
}

Result<size_t> receive_handshake(Context& context, ByteView content, ChainCheck check) {
  ByteQueue& waiting = context.negotiation.partial_message;
  waiting.push(content);
  while (!context.broken && waiting.size() >= kMessageHeaderSize) {
    const size_t size = kMessageHeaderSize + big_endian(waiting.view().subspan(1, 3));
    if (size > kMaxMessageSize) return abandon(context, kMalformed);
    if (size > waiting.size()) break;

    Bytes message(size);
    waiting.pop(message);
    if (const Status taken = receive_message(context, message, check); !taken) {
      return abandon(context, taken.error());
    }
    if (context.state == Start) {  // nothing else in this record can answer the new ClientHello
      waiting.clear();
      return 1;
    }
  }
  return waiting.empty() ? content.size() : 0;
}

Status receive_change_cipher_spec(Context& context, ByteView content) {
  // No message may start under one set of keys and end under the next.
  const bool due = (context.state == SentKeyExchange || context.state == GotTicket) &&
                   context.negotiation.partial_message.empty();
  if (!due) return abandon(context, kUnexpected);
  if (!equal(content, kChangeCipherSpec)) return abandon(context, kMalformed);
  QOR_CHECK(context.remote.change_cipher());
  context.state = GotChangeCipherSpec;
  return {};
}

}  // namespace qor::tls
