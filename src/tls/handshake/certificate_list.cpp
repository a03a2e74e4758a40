/*
 * Reads the server's certificate chain, puts it to the application's check, and builds our own
 * Certificate message. on_certificate() only stores the chain in the negotiation;
 * judge_server_chain() looks at it later and turns a refusal into a fatal alert. The client's side
 * picks the certificates that go with the agreed suite, so the suite has to be known by then.
 */
#include "tls/handshake/certificate_list.hpp"

#include "base/byte_reader.hpp"
#include "base/byte_writer.hpp"
#include "tls/handshake/message.hpp"
#include "tls/record/sending.hpp"
#include "tls/x509/loading.hpp"

namespace qor::tls {
namespace {

// Every certificate is tried against every root, so a server must not send thousands.
constexpr size_t kMaxChainLength = 32;
// The list's length, and no room for an entry.
constexpr size_t kEmptyListSize = 4;

}  // namespace

Status on_certificate(Context& context, ByteView body) {
  Certificates& chain = context.negotiation.server_chain;
  chain.clear();
  // A list without entries is no error here: the chain just stays empty.
  if (body.size() <= kEmptyListSize) return {};

  QOR_TRY(list, ByteReader{body, kMalformed}.counted(3));
  ByteReader entries{list};
  while (const auto der = entries.counted(3)) {
    // 32 entries are accepted, and a 33rd fails the message.
    if (chain.size() == kMaxChainLength) return fail(kBadCertificate);
    OwnedCertificate certificate = new_certificate();
    read_certificate(&context, *der, *certificate);
    assign(certificate->raw, *der);
    chain.push_back(std::move(certificate));
  }
  if (chain.empty()) return fail(kUnsupportedCertificate);
  return {};
}

void judge_server_chain(Context& context, ChainCheck check) {
  if (!check || context.broken) return;
  // Shared, so that the check may do anything to the context.
  const Certificates held = context.negotiation.server_chain;
  std::vector<tls_certificate*> chain;
  for (const SharedCertificate& certificate : held) chain.push_back(certificate.get());
  // The check gets borrowed pointers, which `held` keeps alive during the call. An empty chain is
  // put to it as well, with a count of 0.
  const int verdict = check(&context, chain.data(), static_cast<int>(chain.size()));
  if (verdict != QOR_TLS_ACCEPT) send_alert(context, Level::Fatal, static_cast<Alert>(verdict));
}

Certificates certificates_to_send(const Context& context) {
  Certificates fitting;
  for (const SharedCertificate& certificate : context.identity.certificates) {
    // Both sides are booleans: an EC key goes with an ECDSA suite, and any other key with the
    // remaining suites.
    if ((certificate->key_algorithm == QOR_TLS_EC) == context.suite().ecdsa) {
      fitting.push_back(certificate);
    }
  }
  return fitting;
}

Result<Bytes> client_certificate(const Context& context) {
  ByteWriter list;
  for (const SharedCertificate& certificate : certificates_to_send(context)) {
    list.counted(3, view(certificate->der));
  }
  if (list.size() > kMaxMessageSize) return fail(kFailed);
  // When no certificate fits, the message is still made, with the list length 00 00 00.
  return make_message(Message::Certificate, ByteWriter{}.counted(3, list));
}

}  // namespace qor::tls
