#include "tls/request.hpp"

#include <cerrno>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/byte_writer.hpp"
#include "link/net.hpp"
#include "tls/credentials.hpp"
#include "tls/handshake/machine.hpp"
#include "tls/record/sending.hpp"
#include "tls/record/stream.hpp"
#include "tls/x509/chain.hpp"

namespace qor::tls {
namespace {

constexpr size_t kMaxRequestSize = 511;
constexpr size_t kChunkSize = 16384;
constexpr QOR_STATUS kConnectionLost = TLS_ERR_SERVER_UNEXPECTEDLY_CLOSED_CONNECTION;

// A blank or a line break would let the caller's input add fields or whole requests.
bool is_one_word(std::string_view text) {
  return std::ranges::none_of(text, [](uint8_t c) { return c <= ' ' || c == 0x7F; });
}

Result<Bytes> request_text(const Request& request) {
  if (!is_one_word(request.host) || !is_one_word(request.path)) return fail(QOR_PARAMETERS_ERROR);
  ByteWriter text;
  text.text("GET ").text(request.path).text(" HTTP/1.1\r\n");
  text.text("Host: ").text(request.host).text(":").text(std::to_string(request.port)).text("\r\n");
  text.text("Accept: */*\r\nConnection: close\r\n\r\n");
  if (text.size() > kMaxRequestSize) return fail(QOR_MAX_SIZE_EXCEEDED);
  return text.take();
}

Result<Descriptor> connect_to(const Request& request) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (request.host.empty() ||
      getaddrinfo(std::string{request.host}.c_str(), nullptr, &wanted, &first) != 0) {
    return fail(TLS_ERR_NO_SUCH_HOST);
  }
  const in_addr host = reinterpret_cast<const net::Address*>(first->ai_addr)->sin_addr;
  freeaddrinfo(first);
  auto socket = net::connect_tcp(net::make_address(host, request.port), request.timeout);
  if (!socket) return fail(TLS_CONNECTING_ERROR);
  return socket;
}

class Exchange {
 public:
  Exchange(Descriptor socket, const Request& request)
      : socket_(std::move(socket)), timeout_(request.timeout), deadline_(timeout_) {
    context_.exportable = true;
    context_.server_name = request.host;
    load_credentials(context_);
  }

  bool shake_hands() {
    if (!start_handshake(context_) || !flush()) return false;
    while (!context_.established()) {
      if (step() != Event::More) return false;
    }
    return true;
  }

  Result<Bytes> ask(ByteView text) {
    if (!send_data(context_, text) || !flush()) return fail(kConnectionLost);
    deadline_ = Deadline{timeout_};
    Event event = Event::More;
    while (event == Event::More) {
      event = step();
      collect();
    }
    // Once the response is full, nothing that the caller would get is missing. Many servers hang up
    // without a close_notify, so that is an end too, unless it comes inside a record.
    const bool full = response_.size() == kMaxResponseSize;
    const bool ended = event == Event::Closed && context_.input.empty();
    if (event == Event::Failed || response_.empty() || !(full || ended)) {
      return fail(kConnectionLost);
    }
    return std::move(response_);
  }

 private:
  enum class Event : uint8_t { More, Closed, TimedOut, Failed };

  bool flush() { return send_pending(socket_.get(), context_) == 0; }

  // Reads one chunk, and sends what it calls for.
  Event step() {
    if (deadline_.passed()) return Event::TimedOut;
    const auto received = net::receive(socket_.get(), chunk_, deadline_);
    if (!received) return received.error() == QOR_TIMEOUT_ERR ? Event::TimedOut : Event::Closed;
    const auto parsed =
        consume_stream(context_, ByteView{chunk_}.first(received->size), default_verify);
    flush();  // if that fails, the next read tells, after whatever the server has already sent
    if (!parsed) return Event::Failed;
    return context_.closed_by_server ? Event::Closed : Event::More;
  }

  // Only a growing response buys time, so that no server can keep us reading for ever.
  void collect() {
    const ByteView fresh =
        at_most(context_.application_data.view(), kMaxResponseSize - response_.size());
    if (!fresh.empty()) deadline_ = Deadline{timeout_};
    append(response_, fresh);
    context_.application_data.clear();
  }

  Descriptor socket_;
  Milliseconds timeout_;
  Deadline deadline_;
  Context context_{kTls12};
  Bytes chunk_ = Bytes(kChunkSize);
  Bytes response_;
};

}  // namespace

Outcome https_get(const Request& request) {
  const auto text = request_text(request);
  if (!text) return {fail(text.error())};
  auto socket = connect_to(request);
  if (!socket) return {fail(socket.error())};

  Exchange exchange{std::move(*socket), request};
  const auto card_status_or = [](QOR_STATUS status) {
    return fail(tls_qor_status != 0 ? static_cast<QOR_STATUS>(tls_qor_status) : status);
  };
  if (!exchange.shake_hands()) return {card_status_or(TLS_CONNECTING_ERROR), Bytes{}};
  auto response = exchange.ask(*text);
  if (!response) return {card_status_or(response.error())};  // a renegotiation may use the card
  return {{}, std::move(*response)};
}

int send_pending(int socket, Context& context) {
  ssize_t sent = 1;
  for (ByteView rest = context.output.fetch(); !rest.empty() && sent > 0;) {
    sent = TEMP_FAILURE_RETRY(::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL));
    if (sent > 0) rest = rest.subspan(sent);
  }
  context.output.clear();
  return sent > 0 ? 0 : static_cast<int>(sent);
}

}  // namespace qor::tls
