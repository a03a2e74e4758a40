// Everything about one connection. It does no input or output: record/stream.hpp feeds it, and the
// caller sends what gathers in `output`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crypto/key_agreement.hpp"
#include "tls/handshake/handshake_hash.hpp"
#include "tls/record/direction.hpp"
#include "tls/record/outbox.hpp"
#include "tls/x509/certificate.hpp"

struct QOR_TLS_DH_KEY : qor::crypto::DhKey {};

namespace qor::tls {

// In the order of a handshake. handshake/machine.cpp says which message may come in which state.
enum class State : uint8_t {
  Start,
  GotServerHello,
  GotCertificate,
  GotCertificateStatus,
  GotKeyExchange,
  GotCertificateRequest,
  GotHelloDone,
  SentKeyExchange,
  GotTicket,
  GotChangeCipherSpec,
  Established,
};

// What the handshakes of a connection have gathered and agreed.
struct Negotiation {
  ByteArray<kRandomSize> client_random{};
  ByteArray<kRandomSize> server_random{};
  Bytes session_id;
  uint16_t suite_id = 0;
  std::optional<std::string> protocol;  // the server's choice in ALPN
  Certificates server_chain;

  crypto::Curve curve = crypto::Curve::Secp256r1;
  std::optional<QOR_TLS_DH_KEY> dh_key;
  std::optional<crypto::EcdhKey> ecdh_key;
  Bytes premaster_secret;
  Bytes master_secret;
  TrafficKeys client_keys;
  TrafficKeys server_keys;
  Bytes exported_keys;

  ByteQueue partial_message;
  std::optional<HandshakeHash> hash;
  Bytes transcript;  // the messages that a CertificateVerify signs

  bool certificate_requested = false;
  bool client_verified = false;

  // RFC 5746 ties each renegotiation to the two Finished messages before it.
  bool secure_renegotiation = false;
  Bytes client_verify_data;
  Bytes server_verify_data;
  bool renegotiating() const { return !client_verify_data.empty(); }
};

struct ClientIdentity {
  Certificates certificates;
  SharedCertificate rsa_key;
  SharedCertificate ec_key;
};

}  // namespace qor::tls

struct tls_context {
  explicit tls_context(uint16_t protocol_version) : version(protocol_version) {}

  const qor::tls::Suite& suite() const { return qor::tls::find_suite(negotiation.suite_id); }
  bool established() const { return !broken && state == qor::tls::State::Established; }

  // What the application has chosen.
  const uint16_t version;
  std::string server_name;
  std::vector<std::string> protocols;
  qor::tls::Certificates roots;
  qor::tls::ClientIdentity identity;
  bool exportable = false;
  void* wrapper = nullptr;  // belongs to libqor-ssl

  qor::tls::State state = qor::tls::State::Start;
  qor::tls::Negotiation negotiation;
  bool broken = false;            // for good: nothing more is parsed or written
  bool closed_by_server = false;  // by its close_notify, after which nothing is parsed
  std::optional<qor::tls::Alert> last_alert;

  qor::tls::Direction local;
  qor::tls::Direction remote;
  qor::tls::ByteQueue input;  // the start of a record
  qor::tls::ByteQueue application_data;
  qor::tls::Outbox output;
};

namespace qor::tls {

using Context = tls_context;
// Null accepts every chain.
using ChainCheck = QOR_TLS_CHAIN_CHECK;

}  // namespace qor::tls
