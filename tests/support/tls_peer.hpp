// A TLS server on libssl that works on bytes in memory. Whoever uses it links libssl.
#pragma once

#include "support/tls_parties.hpp"

namespace qor::test {

class TlsPeer {
 public:
  // The server's own certificate comes first. `ciphers` is in libssl's notation.
  explicit TlsPeer(const std::vector<Party>& chain = {server()}, const char* ciphers = "ALL");
  // Whether this machine's libssl has these ciphers at all: some builds leave DHE out.
  static bool offers(const char* ciphers);

  SSL* ssl() const { return ssl_.get(); }
  // The client's must lead to root().
  void require_client_certificate();
  void offer_ocsp_response();

  // Takes the client's bytes, and gives those to send back.
  Data feed(DataView from_client);
  // Each of these gives the records to send.
  Data say(DataView data);
  Data ask_to_renegotiate();
  Data close();
  // The same, after which this peer goes on sending, as no sound server does.
  Data close_and_go_on();

  Data heard;  // the application data so far
  bool closed_by_client = false;
  int fatal_alert = -1;  // from the client

 private:
  Data output();

  std::shared_ptr<SSL> ssl_;
};

// Cuts a stream of whole records.
std::vector<Data> records_of(DataView stream);

}  // namespace qor::test
