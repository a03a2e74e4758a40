// Our TLS client against libssl's, with the same libssl server in memory. Only the time spent in
// the client counts. Both check the chain and the host, and run the same suite, curve and signature
// scheme. Much of libssl's handshake goes into decoding the certificate, which is therefore timed
// by itself as well.
#include <chrono>
#include <utility>

#include <benchmark/benchmark.h>
#include <openssl/ssl.h>

#include <qor/lowlevel/tls_certificates.h>
#include <qor/lowlevel/tls_context.h>
#include <qor/lowlevel/tls_handshake.h>

#include "support/tls_peer.hpp"

namespace {

using namespace qor::test;

constexpr const char* kSuite = "ECDHE-RSA-AES256-GCM-SHA384";
constexpr int kChunkSize = 16384;
// 16 * 16384 = 262144 bytes, the 256 KiB of the benchmark names. One chunk is also the most
// plaintext that a TLS record may carry.
constexpr size_t kBulkSize = 16 * kChunkSize;

// feed() gives the count of bytes decrypted.

class OurClient {
 public:
  OurClient() {
    // The PEM text is made once, but each client loads it again, and that loading falls within the
    // time measured by connect().
    static const Data roots = root().pem();
    tls_load_root_certificates(tls_.get(), roots.data(), static_cast<int>(roots.size()));
    tls_sni_set(tls_.get(), "127.0.0.1");
    tls_client_connect(tls_.get());
  }

  bool established() const { return tls_established(tls_.get()) == 1; }

  // Takes in ciphertext, then reads until nothing more is ready. One call may complete several
  // records or none, and the plaintext is overwritten each time since only its length is wanted.
  size_t feed(DataView input) {
    tls_consume_stream(tls_.get(), input.data(), static_cast<int>(input.size()),
                       tls_default_verify);
    size_t total = 0;
    for (int count = 0; (count = tls_read(tls_.get(), plain_, kChunkSize)) > 0;) total += count;
    return total;
  }

  // Sends exactly kChunkSize bytes whatever the size of `data`, which must therefore hold at least
  // that many.
  void write(DataView data) { tls_write(tls_.get(), data.data(), kChunkSize); }

  void take_output(Data& to) {
    uint32_t size = 0;
    const uint8_t* output = tls_get_write_buffer(tls_.get(), &size);
    // Copied before the buffer is cleared, as `output` points into the context's own buffer.
    to.assign(output, output + size);
    tls_buffer_clear(tls_.get());
  }

 private:
  std::shared_ptr<tls_context> tls_{tls_create_context(0x0303), tls_destroy_context};
  uint8_t plain_[kChunkSize];
};

class LibsslClient {
 public:
  LibsslClient() {
    // The first BIO is what the client reads from and the second what it writes to. The SSL object
    // takes ownership of both.
    SSL_set_bio(ssl_.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    X509_VERIFY_PARAM_set1_host(SSL_get0_param(ssl_.get()), "127.0.0.1", 0);
    // This cannot finish here: it writes the first message to the outgoing BIO, finds the incoming
    // one empty and returns. The calls of feed() carry the handshake on.
    SSL_connect(ssl_.get());
  }

  bool established() const { return SSL_is_init_finished(ssl_.get()); }

  size_t feed(DataView input) {
    BIO_write(SSL_get_rbio(ssl_.get()), input.data(), static_cast<int>(input.size()));
    size_t total = 0;
    // SSL_read also advances an unfinished handshake, so the same loop serves before and after it.
    // Until then it returns no data, and the total is 0.
    for (int count = 0; (count = SSL_read(ssl_.get(), plain_, kChunkSize)) > 0;) total += count;
    return total;
  }

  void write(DataView data) { SSL_write(ssl_.get(), data.data(), kChunkSize); }

  void take_output(Data& to) {
    BIO* wire = SSL_get_wbio(ssl_.get());
    // An empty result is what ends the loop in connect(), so `to` is resized even when nothing is
    // pending.
    to.resize(BIO_ctrl_pending(wire));
    if (!to.empty()) BIO_read(wire, to.data(), static_cast<int>(to.size()));
  }

 private:
  // Made once, as an application would.
  static SSL_CTX* settings() {
    // These settings pin the version, suite, curve and signature scheme, so that both clients do
    // the same work. The store takes its own reference to the root certificate, and each SSL
    // object its own to the context.
    static SSL_CTX* const made = [] {
      SSL_CTX* context = SSL_CTX_new(TLS_client_method());
      SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION);
      SSL_CTX_set_cipher_list(context, kSuite);
      SSL_CTX_set1_groups_list(context, "P-256");
      SSL_CTX_set1_sigalgs_list(context, "RSA+SHA256");
      SSL_CTX_set_options(context, SSL_OP_NO_EXTENDED_MASTER_SECRET);
      SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
      X509_STORE_add_cert(SSL_CTX_get_cert_store(context), root().certificate.get());
      return context;
    }();
    return made;
  }

  std::shared_ptr<SSL> ssl_{SSL_new(settings()), SSL_free};
  uint8_t plain_[kChunkSize];
};

// Adds up the time of separate pieces of work, so that the peer's share between them is left out.
class Stopwatch {
 public:
  void time(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    total_ += std::chrono::steady_clock::now() - start;
  }
  double seconds() const { return total_.count(); }

 private:
  std::chrono::duration<double> total_{};
};

template <class Client>
std::unique_ptr<Client> connect(TlsPeer& peer, Stopwatch& watch) {
  std::unique_ptr<Client> client;
  watch.time([&] { client = std::make_unique<Client>(); });
  for (Data output; client->take_output(output), !output.empty();) {
    const Data input = peer.feed(output);
    watch.time([&] { client->feed(input); });
  }
  return client;
}

template <class Client>
bool accepts(const Party& party) {
  TlsPeer peer{{party}, kSuite};
  Stopwatch untimed;
  return connect<Client>(peer, untimed)->established();
}

// A client that skipped a check would be the faster for it.
template <class Client>
bool checks_the_server() {
  const Party stranger = issue({"Test root", client().key, nullptr, {kAuthority}});
  return !accepts<Client>(issue({"127.0.0.1", server().key, &stranger})) &&
         !accepts<Client>(issue({"other.example", server().key, &root()}));
}

// Asked of the server's side, so the same test serves both clients. A resumed session would skip
// the certificate and the key exchange, and so must not pass.
bool ran_the_common_exchange(const TlsPeer& peer) {
  int hash = 0;
  int scheme = 0;
  SSL_get_signature_nid(peer.ssl(), &hash);
  SSL_get_signature_type_nid(peer.ssl(), &scheme);
  return SSL_get_negotiated_group(peer.ssl()) == NID_X9_62_prime256v1 && hash == NID_sha256 &&
         scheme == EVP_PKEY_RSA && !SSL_session_reused(peer.ssl());
}

template <class Client>
void handshake(benchmark::State& state) {
  if (!checks_the_server<Client>()) state.SkipWithError("a false server was accepted");
  for (auto _ : state) {
    // Each iteration has a new peer and a new client, so every handshake is a full one. Setting up
    // the peer is not timed.
    TlsPeer peer{{server()}, kSuite};
    Stopwatch watch;
    if (!connect<Client>(peer, watch)->established()) state.SkipWithError("no handshake");
    if (!ran_the_common_exchange(peer)) state.SkipWithError("another key exchange");
    state.SetIterationTime(watch.seconds());
  }
}

void our_decoding(benchmark::State& state) {
  const Data der = server().der();
  for (auto _ : state) {
    // Parsing and freeing are timed together, as they are on the libssl side.
    tls_destroy_certificate(asn1_parse(nullptr, der.data(), static_cast<int>(der.size()), 0));
  }
}

void libssl_decoding(benchmark::State& state) {
  const Data der = server().der();
  for (auto _ : state) {
    // d2i_X509 moves the pointer past what it has read, so each iteration starts with a fresh one.
    const uint8_t* start = der.data();
    X509_free(d2i_X509(nullptr, &start, static_cast<long>(der.size())));
  }
}

template <class Client>
void receive(benchmark::State& state) {
  TlsPeer peer{{server()}, kSuite};
  Stopwatch untimed;
  const auto client = connect<Client>(peer, untimed);
  const Data plain = counting(kBulkSize);
  for (auto _ : state) {
    // Encrypted by the peer outside the timing. Each record adds a 5-byte header, an 8-byte nonce
    // and a 16-byte tag, so 16 full records make 262608 bytes: 16 whole pieces and a last one of
    // 464.
    const Data stream = peer.say(plain);
    size_t total = 0;
    Stopwatch watch;
    watch.time([&] {
      // In the pieces that a socket would give, which do not line up with the records.
      for (size_t at = 0; at < stream.size(); at += kChunkSize) {
        total += client->feed({&stream[at], std::min<size_t>(kChunkSize, stream.size() - at)});
      }
    });
    // A piece can end in the middle of a record, whose data then counts only with a later piece.
    // So the sum is compared, not each call.
    if (total != kBulkSize) state.SkipWithError("data was lost");
    state.SetIterationTime(watch.seconds());
  }
}

template <class Client>
void send(benchmark::State& state) {
  TlsPeer peer{{server()}, kSuite};
  Stopwatch untimed;
  const auto client = connect<Client>(peer, untimed);
  const Data plain = counting(kChunkSize);
  Data output;
  for (auto _ : state) {
    Stopwatch watch;
    // Only the encryption is timed. Taking the output and having the peer decrypt it come after,
    // and they also keep the client's buffer from growing over the iterations.
    watch.time([&] { client->write(plain); });
    client->take_output(output);
    peer.feed(output);
    // The exchange empties `heard`, so the next iteration compares its own chunk alone.
    if (std::exchange(peer.heard, {}) != plain) state.SkipWithError("data was lost");
    state.SetIterationTime(watch.seconds());
  }
}

// Manual time makes the framework use what SetIterationTime() was given, which leaves out the
// peer's work. The two decoding benchmarks have no peer and use the ordinary clock.
BENCHMARK(handshake<OurClient>)->Name("TLS handshake/qor")->UseManualTime();
BENCHMARK(handshake<LibsslClient>)->Name("TLS handshake/baseline")->UseManualTime();
BENCHMARK(our_decoding)->Name("TLS handshake, of which the certificate/qor");
BENCHMARK(libssl_decoding)->Name("TLS handshake, of which the certificate/baseline");
BENCHMARK(receive<OurClient>)->Name("TLS AES-GCM, receiving 256 KiB/qor")->UseManualTime();
BENCHMARK(receive<LibsslClient>)->Name("TLS AES-GCM, receiving 256 KiB/baseline")->UseManualTime();
BENCHMARK(send<OurClient>)->Name("TLS AES-GCM, sending 16 KiB/qor")->UseManualTime();
BENCHMARK(send<LibsslClient>)->Name("TLS AES-GCM, sending 16 KiB/baseline")->UseManualTime();

}  // namespace
