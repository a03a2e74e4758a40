// A client context, driven through the exported names.
#pragma once

#include <gmock/gmock.h>

#include <qor/lowlevel/tls_certificates.h>
#include <qor/lowlevel/tls_context.h>
#include <qor/lowlevel/tls_handshake.h>
#include <qor/lowlevel/tls_keys.h>
#include <qor/lowlevel/tls_request.h>

#include "base/heap.hpp"
#include "support/tls_peer.hpp"
#include "tls/context.hpp"

namespace qor::test {

inline int size_of(DataView data) { return static_cast<int>(data.size()); }
inline Data text(std::string_view characters) { return {characters.begin(), characters.end()}; }

// A big-endian length of `width` bytes, and the data.
inline Data counted(int width, const Data& data) {
  Data length;
  while (width-- > 0) length.push_back(static_cast<uint8_t>(data.size() >> (8 * width)));
  return length + data;
}

inline Data record(uint8_t type, const Data& content) {
  return Data{type, 3, 3} + counted(2, content);
}

// Takes over a buffer that the library has allocated. `length` is read after the call.
inline Data adopt(uint8_t* buffer, const uint32_t& length) {
  Data data{buffer, buffer + length};
  heap_free(buffer);
  return data;
}

inline Data adopt(tls_packet* packet) {
  Data data = packet ? Data{packet->buffer, packet->buffer + packet->length} : Data{};
  tls_destroy_packet(packet);
  return data;
}

class Client {
 public:
  explicit Client(uint16_t version = 0x0303)
      : context_(tls_create_context(version), tls_destroy_context) {}

  operator tls_context*() const { return context_.get(); }
  tls_context* operator->() const { return context_.get(); }

  // From here on the server must be 127.0.0.1 under root().
  void trust_root() {
    const Data pem = root().pem();
    tls_load_root_certificates(*this, pem.data(), size_of(pem));
    tls_sni_set(*this, "127.0.0.1");
    check = tls_default_verify;
  }

  void identify_as(const Party& party) {
    const Data pem = party.pem() + party.key_pem();
    tls_load_certificates(*this, 1, pem.data(), size_of(pem));
    tls_load_private_key(*this, pem.data(), size_of(pem));
  }

  int feed(DataView data) { return tls_consume_stream(*this, data.data(), size_of(data), check); }

  // Past the release time, which a slow machine could miss.
  Data take_output() {
    Data output = copy(context_->output.view());
    tls_buffer_clear(*this);
    return output;
  }

  Data read_all() {
    Data data(qor_tls_readable(*this));
    tls_read(*this, data.data(), size_of(data));
    return data;
  }

  // A ClientHello with this suite in the place of the first, put together as an application would.
  void offer(uint16_t suite) {
    constexpr size_t kFirstSuite = 5 + 4 + 2 + 32 + 1 + 2;
    Data hello = adopt(tls_build_hello(*this));
    hello[kFirstSuite] = static_cast<uint8_t>(suite >> 8);
    hello[kFirstSuite + 1] = static_cast<uint8_t>(suite);
    _private_tls_create_hash(*this);
    tls_packet* packet = tls_create_packet(*this, 22, 0x0303, 0);
    tls_packet_append(packet, hello.data() + 5, size_of(hello) - 5);
    tls_packet_update(packet);
    _private_tls_write_packet(packet);
  }

  // Passes bytes both ways until neither side has more to say.
  void talk(TlsPeer& peer) {
    for (Data output; !(output = take_output()).empty();) feed(peer.feed(output));
  }

  bool shake_hands(TlsPeer& peer) {
    tls_client_connect(*this);
    talk(peer);
    return tls_established(*this) == 1;
  }

  QOR_TLS_CHAIN_CHECK check = nullptr;

 private:
  std::unique_ptr<tls_context, decltype(&tls_destroy_context)> context_;
};

// What a server sends after its close_notify, as no sound one does.
struct Tail {
  const char* name;
  uint8_t type;  // of its first record
  std::function<Data(TlsPeer&)> make;
};

inline const Tail kTails[] = {
    {"data", 23, [](TlsPeer& peer) { return peer.say(text("EVIL")); }},
    {"half a record", 23, [](TlsPeer& peer) { return slice(peer.say(text("EVIL")), 0, 20); }},
    {"a fatal alert", 21, [](TlsPeer& peer) { return peer.feed(record(23, bytes("00*40"))); }},
};

struct Response {
  QOR_STATUS status;
  std::optional<std::string> text;  // nothing for a null pointer
};

// VX_TLS_Request() on loopback.
inline Response get(uint16_t port, const std::string& path = "/", const std::string& pin = "",
                    const char* host = "127.0.0.1") {
  uint8_t* buffer = nullptr;
  uint32_t length = 7;
  Response response{VX_TLS_Request(&buffer, &length, host, path.c_str(), port, text(pin).data(),
                                   static_cast<uint8_t>(pin.size()))};
  EXPECT_EQ(buffer ? buffer[length] : length, 0U);
  if (buffer) response.text.emplace(buffer, buffer + length);
  heap_free(buffer);
  return response;
}

// The process-wide credentials, for the length of a test: root() is trusted, and there is no PIN
// and no client certificate.
class Credentials {
 public:
  Credentials() { VX_TLS_SetTrustedRoots_PEM(root().pem().data(), size_of(root().pem())); }
  ~Credentials() {
    VX_TLS_SetTrustedRoots_PEM(nullptr, 0);
    VX_TLS_SetClientCertificate(QOR_TLS_CERTIFICATE_PEM, nullptr, 0);
    globalCertificateType = QOR_TLS_CERTIFICATE_NONE;
    heap_free(std::exchange(globalPIN, nullptr));
    globalPINLen = 0;
  }

  static void use_pem(const Data& certificate, const Data& key) {
    EXPECT_EQ(VX_TLS_SetClientCertificate(0, certificate.data(), size_of(certificate)), QOR_OK);
    EXPECT_EQ(VX_TLS_SetClientX509PrivateKey_PEM(key.data(), size_of(key)), QOR_OK);
  }
};

}  // namespace qor::test
