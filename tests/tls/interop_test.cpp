// Against the servers of OpenSSL and GnuTLS, over loopback.
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "link/net.hpp"
#include "support/cards/gids_card.hpp"
#include "support/fixtures.hpp"
#include "support/tls_programs.hpp"
#include "tls/client.hpp"

namespace qor::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;
using Kind = TlsProgram::Kind;

// One suite in the words of both programs.
struct SuiteNames {
  // Doubles as the name that the openssl server prints on its page; the other three fields are
  // words for a GnuTLS priority string.
  std::string openssl;
  std::string exchange;
  std::string cipher;
  std::string mac;
};

// Seven suites, and the card test counts on that number. The first one also serves the test
// without a certificate.
const SuiteNames kOffered[] = {
    {"ECDHE-RSA-AES256-GCM-SHA384", "ECDHE-RSA", "AES-256-GCM", "AEAD"},
    {"ECDHE-RSA-AES128-GCM-SHA256", "ECDHE-RSA", "AES-128-GCM", "AEAD"},
    {"AES128-GCM-SHA256", "RSA", "AES-128-GCM", "AEAD"},
    {"AES256-SHA256", "RSA", "AES-256-CBC", "SHA256"},
    {"AES128-SHA256", "RSA", "AES-128-CBC", "SHA256"},
    {"AES256-SHA", "RSA", "AES-256-CBC", "SHA1"},
    {"AES128-SHA", "RSA", "AES-128-CBC", "SHA1"},
};

class Interop : public FirmwareTest, public ::testing::WithParamInterface<Kind> {
 protected:
  // Options that leave the server this one suite, and make it insist on a client certificate.
  static std::string demanding(const SuiteNames& suite) {
    if (GetParam() == Kind::Openssl) {
      // -Verify makes the certificate mandatory, and -verify_return_error ends the handshake when
      // it does not check out.
      return "-Verify 1 -verify_return_error -cipher " + suite.openssl;
    }
    // Each -ALL empties a category before the one wanted entry is added, so nothing else is left
    // to agree on.
    return "--require-client-cert --verify-client-cert --priority NORMAL:-KX-ALL:+" +
           suite.exchange + ":-CIPHER-ALL:+" + suite.cipher + ":-MAC-ALL:+" + suite.mac;
  }

  static void expect_page(const Response& response, const std::string& words) {
    EXPECT_EQ(response.status, QOR_OK);
    EXPECT_THAT(response.text, Optional(::testing::StartsWith("HTTP/1.0 200 ")));
    EXPECT_THAT(response.text, Optional(HasSubstr(words)));
  }

  Credentials credentials;
};

TEST_P(Interop, TheDefaultSettingsWork) {
  const TlsProgram program{GetParam()};
  expect_page(get(program.port()), "TLS");
}

TEST_P(Interop, EachOfferedSuiteWorksWithAKeyInMemoryAndOnACard) {
  GidsCard card{client()};
  firmware.present(card);
  for (const SuiteNames& suite : kOffered) {
    SCOPED_TRACE(suite.openssl);
    const TlsProgram program{GetParam(), demanding(suite)};
    // The line end matters: without it "Cipher is AES128-SHA" would also be found in "Cipher is
    // AES128-SHA256". The GnuTLS page is searched for the cipher alone.
    const std::string named =
        GetParam() == Kind::Openssl ? "Cipher is " + suite.openssl + "\n" : suite.cipher;

    // Memory first, card second: the call below replaces this certificate, so both kinds of key
    // meet the same server.
    Credentials::use_pem(client().pem(), client().key_pem());
    expect_page(get(program.port()), named);
    ASSERT_EQ(VX_TLS_SetClientCertificate(QOR_TLS_CERTIFICATE_GIDS, nullptr, 0), QOR_OK);
    expect_page(get(program.port(), "/", "1234"), named);
  }
  // One signature for each of the seven suites; the requests with the key in memory must not have
  // used the card.
  EXPECT_EQ(card.signatures, 7);
}

TEST_P(Interop, AServerThatWantsACertificateRefusesUsWithoutOne) {
  const TlsProgram program{GetParam(), demanding(kOffered[0])};
  EXPECT_EQ(get(program.port()).status, TLS_CONNECTING_ERROR);
}

// A client that is driven by hand, for what the HTTPS request never does.
struct Caller : Client {
  explicit Caller(const TlsProgram& program)
      : socket(*net::connect_tcp(net::make_address(*net::parse_host("127.0.0.1"), program.port()),
                                 60s)) {
    trust_root();
  }

  // Sends and receives for as long as tls_established() gives this.
  void talk_while(int established) {
    // Sending comes before receiving, since a server that has not got our flight would keep us
    // waiting until the deadline. A broken connection (-1) also ends the loop.
    for (Data chunk(4096); tls_established(*this) == established;) {
      // A failed assertion leaves this function but not the test that called it, so callers check
      // tls_established() again afterwards.
      ASSERT_EQ(send_pending(socket.get(), *this), 0);
      const auto received = net::receive(socket.get(), chunk, Deadline{60s});
      ASSERT_TRUE(received);
      feed(DataView{chunk}.first(received->size));
    }
  }

  Descriptor socket;
};

// With whichever server has DHE: some libssl builds leave it out, and a system's
// /etc/gnutls/config may rule it out.
TEST(Dhe, EverySuiteWorksWithAServerThatOffersIt) {
  const struct {
    uint16_t id;
    const char* openssl;
    const char* cipher;
    const char* mac;
    const char* name;
  } suites[] = {
      {0x0033, "DHE-RSA-AES128-SHA", "AES-128-CBC", "SHA1", "DHE-RSA-AES128CBC-SHA"},
      {0x0039, "DHE-RSA-AES256-SHA", "AES-256-CBC", "SHA1", "DHE-RSA-AES256CBC-SHA"},
      {0x0067, "DHE-RSA-AES128-SHA256", "AES-128-CBC", "SHA256", "DHE-RSA-AES128CBC-SHA256"},
      {0x006B, "DHE-RSA-AES256-SHA256", "AES-256-CBC", "SHA256", "DHE-RSA-AES256CBC-SHA256"},
      {0x009E, "DHE-RSA-AES128-GCM-SHA256", "AES-128-GCM", "AEAD", "DHE-RSA-AES128GCM-SHA256"},
      {0x009F, "DHE-RSA-AES256-GCM-SHA384", "AES-256-GCM", "AEAD", "DHE-RSA-AES256GCM-SHA384"},
  };
  // Counts the suites that were really tried, so that a machine without DHE reports a skip rather
  // than a pass.
  int tried = 0;
  for (const auto& suite : suites) {
    SCOPED_TRACE(suite.name);
    std::unique_ptr<TlsProgram> program;
    // A server that cannot start with the suite throws, and that is taken as "not offered": first
    // OpenSSL is asked, then GnuTLS.
    try {
      program =
          std::make_unique<TlsProgram>(Kind::Openssl, std::string{"-cipher "} + suite.openssl);
    } catch (const std::runtime_error&) {
      try {
        program = std::make_unique<TlsProgram>(
            Kind::Gnutls, std::string{"--priority NORMAL:-KX-ALL:+DHE-RSA:-CIPHER-ALL:+"} +
                              suite.cipher + ":-MAC-ALL:+" + suite.mac);
      } catch (const std::runtime_error&) {
        continue;  // neither server has it
      }
    }
    Caller tls{*program};
    tls.offer(suite.id);
    tls.talk_while(0);
    EXPECT_EQ(tls_established(tls), 1);
    EXPECT_STREQ(tls_cipher_name(tls), suite.name);
    ++tried;
  }
  if (tried == 0) GTEST_SKIP() << "neither server on this machine offers DHE";
}

TEST(Rehandshake, WorksWhenGnutlsAsksForIt) {
  const TlsProgram program{Kind::Gnutls, "--echo"};
  Caller tls{program};
  tls_client_connect(tls);
  tls.talk_while(0);
  // With --echo the GnuTLS server takes this line as a command to ask for a new handshake.
  const Data command = text("**REHANDSHAKE**\n");
  ASSERT_EQ(tls_write(tls, command.data(), size_of(command)), size_of(command));
  // Runs until the request has come in and the state drops from 1 to 0; the next loop runs until
  // it is 1 again.
  tls.talk_while(1);
  // Tells a handshake in progress (0) from a connection that broke (-1), since either would have
  // ended the loop.
  ASSERT_EQ(tls_established(tls), 0);
  tls.talk_while(0);
  EXPECT_EQ(tls_established(tls), 1);
}

// The empty first argument leaves out the prefix, so the names read
// Interop.TheDefaultSettingsWork/Openssl.
INSTANTIATE_TEST_SUITE_P(, Interop, ::testing::Values(Kind::Openssl, Kind::Gnutls),
                         [](const auto& row) {
                           return row.param == Kind::Openssl ? "Openssl" : "Gnutls";
                         });

TEST(Example, HttpsGetFetchesAPageWithAClientCertificate) {
  const TlsProgram program{Kind::Openssl, "-Verify 1 -verify_return_error"};
  // Changes to the server's directory so that the bare file names are found there and page is
  // written there. QOR_HTTPS_GET is a string literal that the compiler joins to its neighbours.
  const std::string command = "cd '" + program.path() + "' && '" QOR_HTTPS_GET "' 127.0.0.1 " +
                              std::to_string(program.port()) +
                              " / root.pem client.pem client.key >page";
  // Because of the && this is 0 only when both the cd and the program succeeded.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const Data page = program.read("page");
  EXPECT_THAT(std::string(page.begin(), page.end()), ::testing::StartsWith("HTTP/1.0 200 ok"));
}

}  // namespace
}  // namespace qor::test
