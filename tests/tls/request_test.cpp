// The HTTPS request against a server that can be made to misbehave.
#include "tls/request.hpp"

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "link/net.hpp"
#include "support/cards/gids_card.hpp"
#include "support/fixtures.hpp"
#include "tls/client.hpp"

namespace qor::test {
namespace {

const std::string kPage = "HTTP/1.1 200 OK\r\n\r\nhello";
constexpr QOR_STATUS kLost = TLS_ERR_SERVER_UNEXPECTEDLY_CLOSED_CONNECTION;

// Serves one connection on a thread. Read its fields after finish().
class Site {
 public:
  explicit Site(const std::vector<Party>& chain = {server()}) : peer(chain) {
    net::Address address = net::make_address({htonl(INADDR_LOOPBACK)}, 0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_.get(), generic, size), 0);
    getsockname(listener_.get(), generic, &size);
    port_ = ntohs(address.sin_port);
  }
  ~Site() { finish(); }

  // Until it is opened, connections to it are refused.
  uint16_t port() const { return port_; }
  uint16_t open() {
    listen(listener_.get(), 1);
    thread_ = std::thread{[this] { serve(); }};
    return port_;
  }

  void finish() {
    if (!thread_.joinable()) return;
    if (!accepted_) shutdown(listener_.get(), SHUT_RDWR);
    thread_.join();
  }

  bool saw_application_data() const {
    return std::ranges::any_of(records_of(wire_), [](const Data& one) { return one[0] == 23; });
  }

  TlsPeer peer;
  // Sees each record on its way to the client.
  std::function<void(Data&)> tamper = [](Data&) {};
  // The records that answer the request.
  std::function<Data()> respond = [this] {
    const Data page = peer.say(text(kPage));
    return page + peer.close();
  };
  // Bytes sent as they are after the response: in its segment, or on their own 0.3 s later.
  std::function<Data()> tail = [] { return Data{}; };
  bool tail_later = false;
  bool hangs_up = true;
  bool resets = false;  // in place of a hang-up
  bool renegotiates_first = false;

 private:
  void serve() {
    const Descriptor line{accept(listener_.get(), nullptr, nullptr)};
    if (!line) return;  // the client gave up before this thread ran
    accepted_ = true;
    bool answered = false;
    Data rest;
    for (Data chunk(4096); const auto got = net::receive(line.get(), chunk, Deadline{60s});) {
      const Data input = slice(chunk, 0, got->size);
      wire_ = wire_ + input;
      Data output = peer.feed(input);
      const bool due = !answered && !peer.heard.empty() && SSL_is_init_finished(peer.ssl());
      if (due && std::exchange(renegotiates_first, false)) {
        peer.require_client_certificate();
        output = output + peer.ask_to_renegotiate();
      } else if (due) {
        output = output + respond();
        rest = tail();
        answered = true;
      }
      Data flight;
      for (Data& one : records_of(output)) {
        tamper(one);
        flight = flight + one;
      }
      if (!tail_later) flight = flight + std::exchange(rest, {});
      send(line.get(), flight.data(), flight.size(), MSG_NOSIGNAL);
      if (!rest.empty()) {
        std::this_thread::sleep_for(300ms);
        send(line.get(), rest.data(), rest.size(), MSG_NOSIGNAL);
        rest.clear();
      }
      if (answered && resets) {
        const linger at_once{.l_onoff = 1, .l_linger = 0};
        setsockopt(line.get(), SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
        return;
      }
      if (answered && hangs_up) shutdown(line.get(), SHUT_WR);
    }
  }

  Descriptor listener_{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  uint16_t port_ = 0;
  std::atomic<bool> accepted_ = false;
  Data wire_;
  std::thread thread_;
};

class Request : public FirmwareTest {
 protected:
  void use_card() {
    firmware.present(card);
    ASSERT_EQ(VX_TLS_SetClientCertificate(QOR_TLS_CERTIFICATE_GIDS, nullptr, 0), QOR_OK);
  }

  Credentials credentials;
  GidsCard card{client()};
};

// For a handshake message that travels in the clear.
std::function<void(Data&)> on_message(uint8_t type, std::function<void(Data&)> change) {
  return [=, done = false](Data& one) mutable {
    if (one[0] == 22 && one[5] == type && !std::exchange(done, true)) change(one);
  };
}

// For the first handshake record under the server's new keys: its Finished.
std::function<void(Data&)> sealed_finished(std::function<void(Data&)> change) {
  return [=, keyed = false](Data& one) mutable {
    if (keyed && one[0] == 22) change(one);
    keyed = one[0] == 20;
  };
}

void flip_last(Data& data) { data.back() ^= 1; }
void drop(Data& data) { data.clear(); }
void finish_early(Data& one) {
  if (one[0] == 20) one = record(22, bytes("14 00000C 00*12"));
}

TEST_F(Request, SendsTheFixedTextAndReturnsTheRawResponse) {
  Site site;
  site.hangs_up = false;  // the close_notify is enough
  const Response response = get(site.open(), "/api?x=1");
  site.finish();
  EXPECT_EQ(response.status, QOR_OK);
  EXPECT_EQ(response.text, kPage);
  EXPECT_EQ(site.peer.heard,
            text("GET /api?x=1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(site.port()) +
                 "\r\nAccept: */*\r\nConnection: close\r\n\r\n"));
}

TEST_F(Request, ALongResponseIsCut) {
  Site site;
  const Data body = counting(40'000, 1);
  site.respond = [&] { return site.peer.say(body); };  // and no close_notify
  const Response response = get(site.open());
  EXPECT_EQ(response.status, QOR_OK);
  EXPECT_EQ(text(response.text.value_or("")), slice(body, 0, 8191));
}

TEST_F(Request, TheResponseEndsAtTheCloseNotifyWhateverFollows) {
  for (const auto& [name, type, tail] : kTails) {
    for (const bool later : {false, true}) {
      SCOPED_TRACE(std::string{name} + (later ? ", later" : ", in the same segment"));
      Site site;
      site.respond = [&] {
        const Data page = site.peer.say(text(kPage));
        return page + site.peer.close_and_go_on();
      };
      site.tail = [&, &tail = tail] { return tail(site.peer); };
      site.tail_later = later;
      const Response response = get(site.open());
      site.finish();
      EXPECT_EQ(response.status, QOR_OK);
      EXPECT_EQ(response.text, kPage);
    }
  }
}

TEST_F(Request, AConnectionCutBetweenRecordsEndsTheResponse) {
  const std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 200\r\n\r\n" + std::string(60, 'x');
  for (const bool resets : {false, true}) {
    for (const bool inside_a_record : {false, true}) {
      SCOPED_TRACE(std::string{resets ? "reset" : "closed"} + (inside_a_record ? " inside" : ""));
      Site site;
      site.resets = resets;
      site.respond = [&] { return site.peer.say(text(cut)); };
      if (inside_a_record) {
        site.tail = [&] { return slice(site.peer.say(Data(140, 'x')), 0, 40); };
      }
      const Response response = get(site.open());
      site.finish();
      EXPECT_EQ(response.status, inside_a_record ? kLost : QOR_STATUS{QOR_OK});
      EXPECT_EQ(response.text, inside_a_record ? std::nullopt : std::optional{cut});
    }
  }
}

TEST_F(Request, BadArgumentsAreRefusedBeforeConnecting) {
  const Site closed;
  const uint16_t port = closed.port();
  const size_t room = 453 - std::string{"127.0.0.1"}.size() - std::to_string(port).size();
  const std::pair<Response, QOR_STATUS> rows[] = {
      {get(port, "/", "", nullptr), QOR_PARAMETERS_ERROR},
      {get(port, "/ HTTP/1.1"), QOR_PARAMETERS_ERROR},
      {get(port, "/\r\nCookie:x"), QOR_PARAMETERS_ERROR},
      {get(port, "/", "", "127.0.0.1\n"), QOR_PARAMETERS_ERROR},
      {get(port, std::string(room + 1, 'a')), QOR_MAX_SIZE_EXCEEDED},
      {get(port, "/", "1234"), TLS_ERR_SET_PIN_FOR_GIDS_CERT_ONLY},
      {get(port, "/", "", ""), TLS_ERR_NO_SUCH_HOST},
      {get(port, std::string(room, 'a')), TLS_CONNECTING_ERROR},  // fits, and nobody listens
  };
  for (const auto& [response, status] : rows) {
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.text, std::nullopt);
  }
}

TEST_F(Request, AHostileServerNeverSeesTheRequest) {
  const Key key = server().key;
  const Party stranger = issue({"Test root", rsa_key("client"), nullptr, {kAuthority}});
  const struct {
    const char* name;
    std::vector<Party> chain;
    std::function<void(Data&)> tamper;
    int alert;
  } rows[] = {
      {"wrong host", {issue({"other.example", key, &root()})}, {}, 42},
      {"expired",
       {issue({"127.0.0.1", key, &root(), {}, "200101000000Z", "210101000000Z"})},
       {},
       45},
      {"untrusted", {issue({"127.0.0.1", key, &stranger}), stranger}, {}, 42},
      {"leaf as a CA", {issue({"127.0.0.1", key, &client()}), client()}, {}, 42},
      {"for clients only",
       {issue({"127.0.0.1", key, &root(), {"extendedKeyUsage=clientAuth"}})},
       {},
       43},
      {"changed certificate", {server()}, on_message(11, flip_last), 42},
      {"changed signature", {server()}, on_message(12, flip_last), 50},
      {"no Certificate", {server()}, on_message(11, drop), 10},
      {"no ServerKeyExchange", {server()}, on_message(12, drop), 10},
      {"no ChangeCipherSpec", {server()}, finish_early, 10},
      {"wrong Finished, after a changed ticket", {server()}, on_message(4, flip_last), 20},
      {"changed record", {server()}, sealed_finished(flip_last), 20},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Site site{row.chain};
    if (row.tamper) site.tamper = row.tamper;
    const Response response = get(site.open());
    site.finish();
    EXPECT_EQ(response.status, TLS_CONNECTING_ERROR);
    EXPECT_EQ(response.text, "");
    EXPECT_FALSE(site.saw_application_data());
    EXPECT_EQ(site.peer.fatal_alert, row.alert);
  }
}

TEST_F(Request, ACloseNotifySlippedIntoTheHandshakeEndsNoResponse) {
  Site site;
  site.tamper = [](Data& one) {
    if (one[0] == 20) one = record(21, {1, 0}) + one;
  };
  const Response response = get(site.open());
  site.finish();
  EXPECT_EQ(response.status, TLS_CONNECTING_ERROR);
  EXPECT_FALSE(site.saw_application_data());
}

TEST_F(Request, NoServerIsTrustedWithoutRoots) {
  EXPECT_EQ(VX_TLS_SetTrustedRoots_PEM(text("no PEM").data(), 6), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(get(Site{}.open()).status, QOR_OK);
  EXPECT_EQ(VX_TLS_SetTrustedRoots_PEM(nullptr, 0), QOR_OK);
  EXPECT_EQ(get(Site{}.open()).status, TLS_CONNECTING_ERROR);
}

TEST_F(Request, ADamagedOrMissingResponseIsNoSuccess) {
  const std::pair<const char*, std::function<void(Data&)>> rows[] = {
      {"changed record", flip_last},
      {"half a record", [](Data& one) { one.resize(one.size() - 5); }},
      {"nothing", drop},
  };
  for (const auto& [name, change] : rows) {
    SCOPED_TRACE(name);
    Site site;
    // The first record is sound, except where there is to be nothing.
    int spared = std::string_view{name} == "nothing" ? 0 : 1;
    site.respond = [&] {
      const Data first = site.peer.say(text(kPage));
      return first + site.peer.say(text("more"));
    };
    site.tamper = [&spared, change = change](Data& one) {
      if (one[0] == 23 && spared-- <= 0) change(one);
    };
    const Response response = get(site.open());
    site.finish();
    EXPECT_EQ(response.status, kLost);
    EXPECT_EQ(response.text, std::nullopt);
  }
}

TEST_F(Request, AFatalAlertAfterPartOfTheResponseIsNoSuccess) {
  Site site;
  site.respond = [&] {
    const Data page = site.peer.say(text(kPage));
    return page + site.peer.feed(record(23, bytes("00*40")));  // draws bad_record_mac from it
  };
  EXPECT_EQ(get(site.open()).status, kLost);
}

TEST_F(Request, SilenceTimesOut) {
  Site mute;
  mute.tamper = drop;
  EXPECT_EQ(code_of(tls::https_get({"127.0.0.1", "/", mute.open(), 100ms}).status),
            TLS_CONNECTING_ERROR);

  Site stalling;
  stalling.hangs_up = false;
  stalling.respond = [&] { return stalling.peer.say(text(kPage)); };
  const tls::Outcome outcome = tls::https_get({"127.0.0.1", "/", stalling.open(), 2s});
  stalling.finish();
  // On a crowded machine, the handshake may be what runs out of time.
  EXPECT_EQ(code_of(outcome.status),
            stalling.peer.heard.empty() ? QOR_STATUS{TLS_CONNECTING_ERROR} : kLost);
}

TEST(SendPending, AClosedSocketIsAnErrorAndNoSignal) {
  int ends[2] = {};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  const Descriptor ours{ends[0]};
  close(ends[1]);
  Client tls;
  tls_client_connect(tls);
  EXPECT_EQ(send_pending(ours.get(), tls), -1);
  EXPECT_EQ(tls.take_output(), Data{});
}

TEST_F(Request, AServerMayRenegotiateToAskForTheCard) {
  use_card();
  Site site;
  site.renegotiates_first = true;
  EXPECT_EQ(get(site.open(), "/", "1234").text, kPage);
  EXPECT_EQ(card.signatures, 1);
}

TEST_F(Request, AWrongPinIsReportedAndTheLastPinIsKept) {
  use_card();
  const auto attempt = [](const std::string& pin, QOR_STATUS status) {
    Site site;
    site.peer.require_client_certificate();
    const Response response = get(site.open(), "/", pin);
    site.finish();
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(static_cast<QOR_STATUS>(tls_qor_status), status);
    EXPECT_EQ(response.text, status == QOR_OK ? kPage : "");
    EXPECT_EQ(site.saw_application_data(), status == QOR_OK);
    EXPECT_EQ(site.peer.closed_by_client, status != QOR_OK);
  };
  attempt("", 0xA63C3);
  attempt("0000", 0xA63C2);
  attempt("1234", QOR_OK);
  attempt("", QOR_OK);
}

TEST_F(Request, TheCertificateComesBeforeItsKey) {
  const Data pem = client().pem(), key = client().key_pem();
  EXPECT_EQ(VX_TLS_SetClientX509PrivateKey_PEM(key.data(), size_of(key)),
            TLS_ERR_PRIVATE_KEY_CONTEXT_WRONG);
  Credentials::use_pem(pem, key);
  EXPECT_EQ(VX_TLS_SetClientCertificate(5, nullptr, 0), TLS_ERR_UNSUPPORTED_CERTIFICATE_TYPE);
  EXPECT_EQ(VX_TLS_SetClientCertificate(0, nullptr, 9), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(copy({globalClientCertificate, globalClientCertificateLen}), pem);
  EXPECT_EQ(copy({globalClientPrivateKey, globalClientPrivateKeyLen}), key);

  EXPECT_EQ(VX_TLS_SetClientCertificate(0, pem.data(), size_of(pem)), QOR_OK);
  EXPECT_EQ(globalClientPrivateKeyLen, 0U);
  Site site;
  site.peer.require_client_certificate();
  EXPECT_EQ(get(site.open()).status, TLS_CONNECTING_ERROR);
}

}  // namespace
}  // namespace qor::test
