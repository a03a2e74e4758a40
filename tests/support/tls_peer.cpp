/*
 * Plays the server's side of TLS with two memory BIOs in place of a socket. The caller carries the
 * bytes: feed() puts the client's in, lets libssl go as far as they allow, and returns what it
 * wants to send. The other sending methods also finish by draining the outgoing BIO through
 * output(). What the client did is kept in the public fields.
 */
#include "support/tls_peer.hpp"

#include <stdexcept>

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace qor::test {
namespace {

int staple(SSL* ssl, void*) {
  const char response[] = "not looked at";
  // libssl takes ownership of the response and frees it, so it gets a heap copy. The 14 bytes
  // include the closing zero.
  SSL_set_tlsext_status_ocsp_resp(ssl, OPENSSL_memdup(response, sizeof response), sizeof response);
  return SSL_TLSEXT_ERR_OK;
}

}  // namespace

TlsPeer::TlsPeer(const std::vector<Party>& chain, const char* ciphers) {
  const std::shared_ptr<SSL_CTX> settings{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  SSL_CTX_set_security_level(settings.get(), 0);  // it must be able to play a bad server
  // The cipher list does not govern TLS 1.3, which has no renegotiation either.
  SSL_CTX_set_max_proto_version(settings.get(), TLS1_2_VERSION);
  // The root lies in the store to verify clients. Without this mode libssl would also use the
  // store to complete the chain, and a test could not send an incomplete one.
  SSL_CTX_set_mode(settings.get(), SSL_MODE_NO_AUTO_CHAIN);
  // DHE suites need parameters, and libssl chooses them here.
  SSL_CTX_set_dh_auto(settings.get(), 1);
  X509_STORE_add_cert(SSL_CTX_get_cert_store(settings.get()), root().certificate.get());
  ssl_ = {SSL_new(settings.get()), SSL_free};
  if (SSL_set_cipher_list(ssl(), ciphers) != 1 ||
      SSL_use_certificate(ssl(), chain.front().certificate.get()) != 1 ||
      SSL_use_PrivateKey(ssl(), chain.front().key.get()) != 1) {
    throw std::runtime_error("libssl does not take these settings");
  }
  for (const Party& issuer : std::span{chain}.subspan(1)) {
    SSL_add1_chain_cert(ssl(), issuer.certificate.get());
  }
  // The first BIO carries the client's bytes in and the second carries ours out. The SSL object
  // now owns both.
  SSL_set_bio(ssl(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
  SSL_set_accept_state(ssl());
}

bool TlsPeer::offers(const char* ciphers) {
  const std::shared_ptr<SSL_CTX> settings{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  SSL_CTX_set_security_level(settings.get(), 0);
  const bool offered = SSL_CTX_set_cipher_list(settings.get(), ciphers) == 1;
  // A refused list leaves an error in the thread's queue, where a later feed() would come upon it.
  ERR_clear_error();
  return offered;
}

void TlsPeer::require_client_certificate() {
  // The second flag matters: without it a client could send an empty certificate message and still
  // get through.
  SSL_set_verify(ssl(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
}

void TlsPeer::offer_ocsp_response() {
  SSL_CTX_set_tlsext_status_cb(SSL_get_SSL_CTX(ssl()), staple);
}

Data TlsPeer::feed(DataView from_client) {
  BIO_write(SSL_get_rbio(ssl()), from_client.data(), static_cast<int>(from_client.size()));
  std::uint8_t buffer[4096];
  // SSL_read() also drives the handshake. It stops when it needs more bytes, so records may arrive
  // in pieces.
  for (int count = 0; (count = SSL_read(ssl(), buffer, sizeof buffer)) > 0;) {
    heard.insert(heard.end(), buffer, buffer + count);
  }
  while (const unsigned long error = ERR_get_error()) {
    // libssl reports a received alert as 1000 plus its number: reason 1048 is alert 48. The loop
    // empties the queue, so old errors do not show up in the next call.
    if (ERR_GET_LIB(error) == ERR_LIB_SSL && ERR_GET_REASON(error) > SSL_AD_REASON_OFFSET) {
      fatal_alert = ERR_GET_REASON(error) - SSL_AD_REASON_OFFSET;
    }
  }
  // A fatal alert sets the same shutdown flag, so it is ruled out first.
  closed_by_client = fatal_alert < 0 && (SSL_get_shutdown(ssl()) & SSL_RECEIVED_SHUTDOWN) != 0;
  return output();
}

Data TlsPeer::say(DataView data) {
  if (!data.empty()) SSL_write(ssl(), data.data(), static_cast<int>(data.size()));
  return output();
}

Data TlsPeer::ask_to_renegotiate() {
  SSL_renegotiate(ssl());
  // SSL_renegotiate() merely notes the wish; this call writes the request. The client's reply
  // comes in through feed().
  SSL_do_handshake(ssl());
  return output();
}

Data TlsPeer::close() {
  SSL_shutdown(ssl());
  return output();
}

Data TlsPeer::close_and_go_on() {
  Data closing = close();
  // With the flags cleared libssl forgets that it has closed, and SSL_write() works again.
  SSL_set_shutdown(ssl(), 0);
  return closing;
}

Data TlsPeer::output() {
  BIO* wire = SSL_get_wbio(ssl());
  Data data(BIO_ctrl_pending(wire));
  if (!data.empty()) BIO_read(wire, data.data(), static_cast<int>(data.size()));
  return data;
}

std::vector<Data> records_of(DataView stream) {
  std::vector<Data> records;
  for (std::size_t start = 0; start < stream.size(); start += records.back().size()) {
    const Data header = slice(stream, start, 5);
    // A record has a 5-byte header whose last two bytes give the length, high byte first: 00 2A
    // makes 5 + 42 = 47 bytes in all.
    records.push_back(slice(stream, start, 5 + (header[3] << 8 | header[4])));
  }
  return records;
}

}  // namespace qor::test
