/*
 * Drives the OpenSSL-named functions against three kinds of peer: a server program over loopback
 * TCP, the far end of a local socket pair, and I/O functions that the test supplies. A fixture
 * holds the context under test and the descriptor it talks through. Tests of single records skip
 * the handshake: they install the same keys on the client's reading side and on a server side of
 * their own, then seal records by hand. The last test needs no context and looks at how a file is
 * opened while the standard streams are closed.
 */
#include <climits>
#include <future>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <qor/lowlevel/tls_context.h>
#include <qor/lowlevel/tls_handshake.h>
#include <qor/ssl/wrapper.h>

#include "link/net.hpp"
#include "support/descriptors.hpp"
#include "support/scratch.hpp"
#include "support/tls_programs.hpp"
#include "tls/context.hpp"

namespace qor::test {
namespace {

// A test that wants a fresh context frees the old one through std::exchange, so the destructor has
// just the current one to free. Its body runs before the members are destroyed, so `line` still
// exists while the context is freed.
class Wrapper : public ::testing::Test {
 protected:
  ~Wrapper() override { SSL_free(ssl); }

  void connect_to(const TlsProgram& program) {
    line = *net::connect_tcp(net::make_address({htonl(INADDR_LOOPBACK)}, program.port()), 60s);
    ASSERT_EQ(SSL_set_fd(ssl, line.get()), 1);
  }

  // Gives the other end.
  Descriptor connect_to_nobody(int flags = 0) {
    // The flags apply to both ends, so SOCK_NONBLOCK also keeps the test's own reads from waiting.
    // The caller must hold on to the returned descriptor, or the context sees its peer gone.
    int ends[2] = {};
    socketpair(AF_UNIX, SOCK_STREAM | flags, 0, ends);
    line = Descriptor{ends[0]};
    SSL_set_fd(ssl, line.get());
    return Descriptor{ends[1]};
  }

  // Ends the handshake as if it had run, and gives the server's side of its keys.
  tls::Direction establish() {
    // Both sides get the same key and IV and start afresh, so what `server` seals is what
    // `ssl->remote` can open. Only the reading side of the context is given keys here.
    const tls::TrafficKeys keys{.key = Bytes(16, 7), .iv = Bytes(4, 9)};
    tls::Direction server;
    for (tls::Direction* side : {&ssl->remote, &server}) {
      side->prepare(*tls::make_protection(tls::Bulk::Gcm, keys));
      EXPECT_TRUE(side->change_cipher());
    }
    ssl->state = tls::State::Established;
    return server;
  }

  uint32_t queued() {
    uint32_t length = 0;
    tls_get_write_buffer(ssl, &length);
    return length;
  }

  tls_context* ssl = SSL_CTX_new(SSLv3_client_method());
  Descriptor line;
};

// The server demands a client certificate, so the handshake needs both the certificate and its
// key. The key check gives 0 while only the certificate is loaded and 1 once the key has followed.
TEST_F(Wrapper, FetchesAPageWithCredentialsFromFiles) {
  const TlsProgram program{TlsProgram::Kind::Openssl, "-Verify 1 -verify_return_error"};
  EXPECT_EQ(SSL_CTX_root_ca(ssl, program.path("root.pem").c_str()), 1);
  EXPECT_EQ(SSL_CTX_use_certificate_file(ssl, program.path("client.pem").c_str()), 1);
  EXPECT_EQ(SSL_CTX_check_private_key(ssl), 0);
  EXPECT_EQ(SSL_CTX_use_PrivateKey_file(ssl, program.path("client.key").c_str()), 1);
  EXPECT_EQ(SSL_CTX_check_private_key(ssl), 1);
  tls_sni_set(ssl, "127.0.0.1");
  connect_to(program);
  ASSERT_EQ(SSL_connect(ssl), 1);

  EXPECT_EQ(SSL_write(ssl, "GET / HTTP/1.0\r\n\r\n", 18), 18);
  // One byte more than is read, so that the zero at the end terminates the string. The 15 bytes
  // are exactly the status text compared below; the rest of what arrived stays pending.
  char start[16] = {};
  EXPECT_EQ(SSL_read(ssl, start, 15), 15);
  EXPECT_STREQ(start, "HTTP/1.0 200 ok");
  EXPECT_GT(SSL_pending(ssl), 0);

  tls_read_clear(ssl);
  EXPECT_EQ(SSL_get_error(ssl, 0), 0);
  EXPECT_EQ(SSL_shutdown(ssl), 0);
  EXPECT_EQ(SSL_get_error(ssl, 0), 1);
  EXPECT_EQ(SSL_read(ssl, start, 15), -1);
}

TEST_F(Wrapper, TheChainIsCheckedOnlyWhenThatIsAskedFor) {
  const TlsProgram program{TlsProgram::Kind::Openssl};
  const auto root_ca = [&](const char* file) {
    return SSL_CTX_root_ca(ssl, program.path(file).c_str());
  };
  // Has no captures, so that it converts to a plain function pointer; the wanted name reaches it
  // through the context's user data. The count is tested before chain[0] is touched.
  const QOR_TLS_CHAIN_CHECK by_name = [](tls_context* context, tls_certificate** chain, int count) {
    const std::string_view wanted = static_cast<const char*>(SSL_userdata(context));
    return count > 0 && chain[0]->subject.common_name == wanted ? QOR_TLS_ACCEPT : 49;
  };
  const auto expect_name = [&](const char* name) {
    SSL_set_userdata(ssl, const_cast<char*>(name));
    SSL_CTX_set_verify(ssl, 1, by_name);
  };
  // A root that did not sign the server's chain fails the handshake unless checking is switched
  // off or the function accepts. Loading a file without roots gives 0 and leaves checking off, so
  // that row still connects.
  const struct {
    const char* name;
    std::function<void()> prepare;
    int result;
  } rows[] = {
      {"no check", [] {}, 1},
      {"a file without roots", [&] { EXPECT_EQ(root_ca("client.key"), 0); }, 1},
      {"another root", [&] { root_ca("client.pem"); }, -1},
      {"switched off again", [&] { root_ca("client.pem"), SSL_CTX_set_verify(ssl, 0, by_name); },
       1},
      {"asked for without a function", [&] { SSL_CTX_set_verify(ssl, 1, nullptr); }, -1},
      {"the application accepts", [&] { expect_name("127.0.0.1"), root_ca("client.pem"); }, 1},
      {"the application refuses", [&] { expect_name("other"); }, -1},
  };
  for (const auto& row : rows) {
    // Roots, function and user data belong to the context, so each row starts with a new one and
    // cannot inherit the settings of the row before.
    SSL_CTX_free(std::exchange(ssl, SSL_CTX_new(0)));
    row.prepare();
    connect_to(program);
    EXPECT_EQ(SSL_connect(ssl), row.result) << row.name;
  }
}

TEST_F(Wrapper, AFullSocketKeepsTheRestOfTheQueue) {
  const Descriptor other = connect_to_nobody(SOCK_NONBLOCK);
  const Data content = counting(16000);
  Data expected, arrived, chunk(65536);
  for (int i = 0; i < 40; ++i) {
    // No keys are in force yet, so the content travels as it is behind a 5-byte header, where 3E80
    // is 16000. Forty records make 40 * 16005 = 640200 bytes, more than the socket takes at once.
    _private_tls_write_packet(tls_build_message(ssl, content.data(), 16000));
    expected = std::move(expected) + bytes("17 0303 3E80") + content;
  }
  EXPECT_EQ(_tls_ssl_private_send_pending(line.get(), ssl), -1);
  // Each read makes room and the next send fills it from the queue. The other end does not block,
  // so the loop ends when a read finds nothing left. A lost or repeated byte at a partial write
  // would show in the comparison.
  for (ssize_t count = 0; (count = read(other.get(), chunk.data(), chunk.size())) > 0;) {
    arrived = std::move(arrived) + slice(chunk, 0, count);
    _tls_ssl_private_send_pending(line.get(), ssl);
  }
  EXPECT_TRUE(arrived == expected);
}

TEST_F(Wrapper, ReadsEndAtTheServersCloseNotifyWhateverFollows) {
  const auto seal = [](tls::Direction& server, tls::Content type, std::string_view content) {
    return copy(*server.seal(type, 0x0303,
                             {reinterpret_cast<const uint8_t*>(content.data()), content.size()}));
  };
  using enum tls::Content;
  const std::pair<const char*, std::function<Data(tls::Direction&)>> tails[] = {
      {"data", [&](tls::Direction& server) { return seal(server, ApplicationData, "EVIL"); }},
      {"half a record",
       [&](tls::Direction& server) { return slice(seal(server, ApplicationData, "EVIL"), 0, 20); }},
      {"a fatal alert", [&](tls::Direction& server) { return seal(server, Alert, "\2\24"); }},
  };
  // Each tail is tried both in the same read as the close_notify and after it, since the first may
  // already lie in the context's buffer when the alert is handled.
  for (const auto& [name, tail] : tails) {
    for (const bool later : {false, true}) {
      SCOPED_TRACE(std::string{name} + (later ? ", later" : ", in the same read"));
      SSL_free(std::exchange(ssl, SSL_CTX_new(0)));
      const Descriptor other = connect_to_nobody(SOCK_NONBLOCK);  // so that no read waits
      tls::Direction server = establish();
      const Data page = seal(server, ApplicationData, "ok");
      // Records must be sealed in the order in which they are sent, because the record number
      // enters the protection. The alert gives its length of 2 because a plain literal would end
      // at its zero byte.
      const Data closing = page + seal(server, Alert, {"\1\0", 2});
      const Data after = tail(server);
      const auto arrive = [&](const Data& data) {
        ASSERT_EQ(write(other.get(), data.data(), data.size()), static_cast<ssize_t>(data.size()));
      };
      arrive(later ? closing : closing + after);
      char buffer[16] = {};
      EXPECT_EQ(SSL_read(ssl, buffer, sizeof buffer), 2);
      EXPECT_STREQ(buffer, "ok");
      if (later) arrive(after);
      EXPECT_EQ(SSL_read(ssl, buffer, sizeof buffer), 0);
      EXPECT_EQ(SSL_get_error(ssl, 0), 0);
    }
  }
}

TEST_F(Wrapper, TheApplicationsOwnFunctionsTakeThePlaceOfTheSocket) {
  EXPECT_EQ(SSL_connect(ssl), -1);
  // The reading function's -77 comes back unchanged from SSL_connect(), and nothing stays queued.
  // The failed handshake leaves the context broken for SSL_accept(). Setting a descriptor
  // afterwards puts the socket back in place of the functions, and -1 makes the shutdown fail.
  SSL_set_io(
      ssl, [](int, void*, size_t, int) { return -77; },
      [](int, const void*, size_t, int) { return 0; });
  EXPECT_EQ(SSL_connect(ssl), -77);
  EXPECT_EQ(queued(), 0U);
  EXPECT_EQ(SSL_accept(ssl), QOR_TLS_BROKEN);
  SSL_set_fd(ssl, -1);
  EXPECT_EQ(SSL_shutdown(ssl), -1);
}

TEST_F(Wrapper, AcceptRefusesAClientHello) {
  const Descriptor other = connect_to_nobody();
  // A handshake record of 4 bytes: type 1, a ClientHello, with a body length of 0. The answer is a
  // fatal alert (02) with description 0A, unexpected_message.
  ASSERT_EQ(write(other.get(), bytes("16 0303 0004 01 000000").data(), 9), 9);
  EXPECT_EQ(SSL_accept(ssl), -1);
  Data alert(7);
  ASSERT_EQ(read(other.get(), alert.data(), 7), 7);
  EXPECT_EQ(hex(alert), "15 03 03 00 02 02 0A");
}

// The file is a pipe, so that the read waits while its descriptor is looked at.
TEST(WrapperFiles, AreNeverReadThroughTheNumberOfAClosedStandardStream) {
  const Scratch scratch;
  const std::string path = scratch.path("key.pem");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const int ours = open(path.c_str(), O_RDWR | O_CLOEXEC);  // lets the reader open at once
  ASSERT_GT(ours, STDERR_FILENO);
  int theirs = -1;
  bool is_ours = false;
  int count = 0;
  {
    // Numbers 0 to 2 are free inside this block, and open() takes the lowest free number. Results
    // are kept in variables and checked after the block, when the test can print again.
    const ClosedStreams closed{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    uint8_t buffer[8] = {};
    auto reading = std::async(std::launch::async, [&] {
      return _private_tls_read_from_file(path.c_str(), buffer, sizeof buffer);
    });
    // readlink() opens nothing that could take a number.
    while (theirs < 0 && reading.wait_for(0s) != std::future_status::ready) {
      for (int fd = 0; fd < 64 && theirs < 0; ++fd) {
        char target[PATH_MAX] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        // Our own descriptor leads to the same path and must be skipped. readlink() writes no
        // terminator, so the last byte of the zeroed array is kept out of its reach.
        if (fd != ours && readlink(link.c_str(), target, sizeof target - 1) > 0 && target == path) {
          theirs = fd;
        }
      }
    }
    // Must come before the write, while the reader still waits and holds its descriptor open.
    // Closing our end then lets the read finish with 3 bytes although the buffer has room for 8.
    is_ours = is_private(theirs);
    [[maybe_unused]] const auto written = write(ours, "PEM", 3);
    close(ours);
    count = reading.get();
  }
  EXPECT_GT(theirs, STDERR_FILENO);
  EXPECT_TRUE(is_ours);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace qor::test
