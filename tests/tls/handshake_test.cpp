// The handshake against libssl in memory, and against servers that are written out byte by byte.
#include <cstdio>

#include <openssl/bn.h>
#include <openssl/ssl.h>

#include "tls/client.hpp"

namespace qor::test {
namespace {

// One handshake message in one record: the type, a length of three bytes, the body. An empty body
// still has its length, so kDone carries 0E 00 00 00.
Data message(uint8_t type, const Data& body) { return record(22, Data{type} + counted(3, body)); }
Data fatal(uint8_t alert) { return record(21, {2, alert}); }

// Fixed, so that key_exchange() can sign over it before any server hello is fed.
const Data kServerRandom = counting(32);

// The 00 before the suite is an empty session id. The default rest is null compression without
// extensions; a caller replaces it to change the compression or to append extensions.
Data server_hello(const std::string& suite, const std::string& rest = "00") {
  return message(2, bytes("0303") + kServerRandom + bytes("00 " + suite + " " + rest));
}

// The inner length is that of the certificate, the outer that of the list; message() adds a third
// for the body.
Data certificate() { return message(11, counted(3, counted(3, server().der()))); }
const Data kDone = message(14, {});

// A client that has sent its hello.
struct Started : Client {
  Started() {
    tls_client_connect(*this);
    // The random starts after 5 bytes of record header, 4 of handshake header and 2 of version:
    // 11.
    random = slice(take_output(), 11, 32);
  }

  // Signed by server().
  Data key_exchange(const Data& parameters, uint8_t hash = 4, const char* digest = "SHA256") const {
    // The signature covers both randoms, so it holds only for a client whose random is this one.
    // hash is the number sent and digest the one signed with; a caller must change them together.
    const Data signature = server().sign(digest, random + kServerRandom + parameters);
    return message(12, parameters + Data{hash, 1} + counted(2, signature));
  }

  Data random;
};

Data prime(BIGNUM* (*group)(BIGNUM*)) {
  BIGNUM* number = group(nullptr);
  // BN_bn2bin writes no leading zeros and checks no size, so the buffer has to be exactly
  // BN_num_bytes long.
  Data data(BN_num_bytes(number));
  BN_bn2bin(number, data.data());
  BN_free(number);
  return data;
}

Data dh(const Data& p, const Data& g, const Data& y) {
  return counted(2, p) + counted(2, g) + counted(2, y);
}

// The base point of P-256, from SEC 2.
const std::string kPoint =
    "41 04 6B17D1F2E12C4247F8BCE6E563A440F277037D812DEB33A0F4A13945D898C296 "
    "4FE342E2FE1A7F9B8EE7EB4A7C0F9E162BCE33576B315ECECBB6406837BF51";
// Named curve 23 and a point of 0x41 = 65 bytes. kPoint stops one byte early so that a test can
// end it with F5, or with F4 for a point that is off the curve.
const Data kEcdhe = bytes("03 0017 " + kPoint + "F5");

TEST(ClientHello, HasItsFixedForm) {
  Client tls;
  EXPECT_EQ(tls_sni_set(tls, "example.org"), 1);
  // 155 is the record header of 5 and its 0x96 = 150 bytes; those are a handshake header of 4 and
  // a body of 0x92 = 146.
  EXPECT_EQ(tls_client_connect(tls), 155);
  const Data hello = tls.take_output();
  // The random differs from run to run, so it is copied from the hello itself into the expected
  // bytes.
  EXPECT_EQ(hex(hello),
            hex(bytes("16 0303 0096 01 000092 0303") + slice(hello, 11, 32) +
                bytes("00 000E C030 C02F 009C 003D 003C 0035 002F 01 00 005B "
                      "0000 0010 000E 00 000B 'example.org' FF01 0001 00 0012 0000 "
                      "0005 0005 01 0000 0000 0023 0000 000B 0002 01 00 "
                      "000D 000C 000A 0401 0501 0403 0503 0601 000A 0008 0006 0017 0018 0015 "
                      "0010 000B 0009 08 'http/1.1'")));
  // The random begins with the time in seconds; two minutes of slack allow for a slow machine.
  EXPECT_NEAR(big_endian(slice(hello, 11, 4)), static_cast<double>(std::time(nullptr)), 120);

  Client older{0x0301};
  tls_client_connect(older);
  // Offset 43 is just past the random. The 19 bytes are the empty session id, the length of the
  // suite list, its 14 bytes, and the compression methods.
  EXPECT_EQ(hex(slice(older.take_output(), 43, 19)),
            hex(bytes("00 000E C013 C014 0039 0039 0033 0035 002F 01 00")));
}

TEST(Handshake, EverySupportedSuiteCarriesDataBothWays) {
  const struct {
    uint16_t id;
    const char* libssl;
    const char* name;
  } suites[] = {
      {0x002F, "AES128-SHA", "RSA-AES128CBC-SHA"},
      {0x0033, "DHE-RSA-AES128-SHA", "DHE-RSA-AES128CBC-SHA"},
      {0x0035, "AES256-SHA", "RSA-AES256CBC-SHA"},
      {0x0039, "DHE-RSA-AES256-SHA", "DHE-RSA-AES256CBC-SHA"},
      {0x003C, "AES128-SHA256", "RSA-AES128CBC-SHA256"},
      {0x003D, "AES256-SHA256", "RSA-AES256CBC-SHA256"},
      {0x0067, "DHE-RSA-AES128-SHA256", "DHE-RSA-AES128CBC-SHA256"},
      {0x006B, "DHE-RSA-AES256-SHA256", "DHE-RSA-AES256CBC-SHA256"},
      {0x009C, "AES128-GCM-SHA256", "RSA-AES128GCM-SHA256"},
      {0x009D, "AES256-GCM-SHA384", "RSA-AES256GCM-SHA384"},
      {0x009E, "DHE-RSA-AES128-GCM-SHA256", "DHE-RSA-AES128GCM-SHA256"},
      {0x009F, "DHE-RSA-AES256-GCM-SHA384", "DHE-RSA-AES256GCM-SHA384"},
      {0xC013, "ECDHE-RSA-AES128-SHA", "ECDHE-RSA-AES128CBC-SHA"},
      {0xC014, "ECDHE-RSA-AES256-SHA", "ECDHE-RSA-AES256CBC-SHA"},
      {0xC027, "ECDHE-RSA-AES128-SHA256", "ECDHE-RSA-AES128CBC-SHA256"},
      {0xC02F, "ECDHE-RSA-AES128-GCM-SHA256", "ECDHE-RSA-AES128GCM-SHA256"},
      {0xC030, "ECDHE-RSA-AES256-GCM-SHA384", "ECDHE-RSA-AES256GCM-SHA384"},
  };
  // Longer than the 16384 bytes that one record may hold, so that a write has to be cut short and
  // the answer has to span records.
  const Data data = counting(20'000);
  for (const auto& suite : suites) {
    SCOPED_TRACE(suite.name);
    if (!TlsPeer::offers(suite.libssl)) {
      // Dhe.EverySuiteWorksWithAServerThatOffersIt covers these with another server.
      std::fprintf(stderr, "this libssl lacks %s; not tried here\n", suite.libssl);
      continue;
    }
    TlsPeer peer{{server()}, suite.libssl};
    Client tls;
    tls.trust_root();
    tls.offer(suite.id);
    tls.talk(peer);
    ASSERT_EQ(tls_established(tls), 1);
    EXPECT_STREQ(tls_cipher_name(tls), suite.name);

    // A write takes one record's worth and returns how much that was; the caller has to send the
    // remaining 3616 bytes itself.
    EXPECT_EQ(tls_write(tls, data.data(), size_of(data)), 16384);
    for (uint32_t size = 1; size <= 17; ++size) tls_write(tls, data.data(), size);  // each padding
    tls.talk(peer);
    // The small writes add 1 + 2 + ... + 17 = 153 bytes, so 16537 arrive in all.
    EXPECT_EQ(peer.heard.size(), 16384U + 17 * 18 / 2);
    EXPECT_EQ(slice(peer.heard, 0, 16384), slice(data, 0, 16384));
    tls.feed(peer.say(data));
    EXPECT_EQ(tls.read_all(), data);
  }
}

TEST(Handshake, EachOfferedCurveWorks) {
  for (const char* curve : {"P-224", "P-256", "P-384"}) {
    TlsPeer peer;
    SSL_set1_groups_list(peer.ssl(), curve);
    Client tls;
    EXPECT_TRUE(tls.shake_hands(peer)) << curve;
    EXPECT_EQ(tls_cipher_is_ephemeral(tls), 2) << curve;
  }
}

TEST(Handshake, AStatusATicketAndSmallRecordsInSingleBytesAreTakenIn) {
  TlsPeer peer;
  peer.offer_ocsp_response();
  SSL_set_max_send_fragment(peer.ssl(), 512);  // the certificate spans records
  Client tls;
  tls.trust_root();
  tls_client_connect(tls);

  std::vector<int> first_bytes;
  // Plays the peer by hand, one flight at a time, and ends once the client has nothing more to
  // send.
  for (Data output; !(output = tls.take_output()).empty();) {
    for (const Data& one : records_of(peer.feed(output))) {
      // Byte 5 follows the record header. It is the message type while records are still in the
      // clear; in an encrypted record it means nothing, which is why the check at the end asks for
      // a superset.
      first_bytes.push_back(one[5]);
      for (const uint8_t& byte : DataView{one}.first(one.size() - 1)) {
        // An unfinished record is kept and counts as nothing consumed, so feed() gives 0 here.
        ASSERT_EQ(tls.feed({&byte, 1}), 0);
      }
      EXPECT_EQ(tls_pending(tls), size_of(one) - 1);
      // The last byte completes the record, and the result is the size of the whole record, not 1.
      EXPECT_EQ(tls.feed(DataView{one}.last(1)), size_of(one));
    }
  }
  EXPECT_EQ(tls_established(tls), 1);
  // 22 is CertificateStatus and 4 is NewSessionTicket: without them the run would not have covered
  // what the test is named for.
  EXPECT_THAT(first_bytes, ::testing::IsSupersetOf({22, 4}));
}

TEST(Handshake, TheServerChoosesAmongTheProtocolsAdded) {
  TlsPeer peer;
  const auto second = [](SSL*, const uint8_t** name, uint8_t* size, const uint8_t* list, unsigned,
                         void*) {
    // Names stand one after the other, each behind its length byte. Stepping over the first by 1 +
    // 2 bytes reaches "door/1", which is second only if the repeated "h2" was sent once.
    list += 1 + list[0];
    *size = list[0];
    *name = list + 1;
    return SSL_TLSEXT_ERR_OK;
  };
  SSL_CTX_set_alpn_select_cb(SSL_get_SSL_CTX(peer.ssl()), second, nullptr);
  Client tls;
  for (const char* name : {"h2", "h2", "door/1"}) EXPECT_EQ(tls_add_alpn(tls, name), 0);
  EXPECT_EQ(tls_add_alpn(tls, ""), -1);
  // With length 4 the name asked for is "door", and a mere beginning of an offered name does not
  // count.
  EXPECT_EQ(tls_alpn_contains(tls, "door/1", 4), 0);
  ASSERT_TRUE(tls.shake_hands(peer));
  EXPECT_STREQ(tls_alpn(tls), "door/1");
  // Once the hello has gone out the server name can no longer have an effect, so setting it is
  // refused.
  EXPECT_EQ(tls_sni_set(tls, "too.late"), 0);
}

TEST(Handshake, AFaultyServerGetsItsAlert) {
  // The three beginnings that the rows build on: key exchange by RSA, by ECDHE and by DHE. The
  // last two oblige the server to send a key exchange of its own.
  const Data rsa = server_hello("002F") + certificate();
  const Data ecdhe = server_hello("C02F") + certificate();
  const Data dhe = server_hello("0033") + certificate();
  const Data p = prime(BN_get_rfc3526_prime_2048);
  Data p_minus_1 = p;
  // p is odd, so taking one from its last byte needs no borrow.
  --p_minus_1.back();
  const Data request = message(13, bytes("01 01 0002 0401 0000"));

  // Lends its client random to the signatures in the table; the rows themselves run on fresh
  // clients.
  Started tls;
  // A code of 0 stands for a stream that is taken in whole, and an empty sent for no alert at all.
  const struct {
    const char* name;
    Data stream;
    int code;
    Data sent;
  } rows[] = {
      {"ECDSA suite", server_hello("C02B"), -5, fatal(71)},
      {"compression", server_hello("002F", "01"), -8, fatal(30)},
      {"short hello", message(2, bytes("0303 00*20")), -2, fatal(50)},
      {"unknown version", message(2, bytes("0305 00*33 002F 00")), -4, {}},
      {"renegotiation_info at first", server_hello("002F", "00 0006 FF01 0002 01AA"), -10,
       fatal(40)},
      {"second hello", server_hello("002F") + server_hello("002F"), -6, fatal(10)},
      {"certificate first", certificate(), -6, fatal(10)},
      {"no certificate", server_hello("002F") + kDone, -6, fatal(10)},
      {"list without an entry", server_hello("002F") + message(11, bytes("000003 000009")), -15,
       fatal(43)},
      {"endless chain", server_hello("002F") + message(11, counted(3, bytes("00*99"))), -14,
       fatal(42)},
      {"early HelloRequest", rsa + message(0, {}), -6, fatal(10)},
      {"early ticket", rsa + message(4, {}), -6, fatal(10)},
      {"early Finished", rsa + message(20, bytes("00*12")), -6, fatal(10)},
      {"early ChangeCipherSpec", rsa + record(20, {1}), -6, fatal(10)},
      {"early data", rsa + record(23, {1}), -6, fatal(10)},
      {"ClientHello", message(1, {}), -6, fatal(10)},
      {"unknown message", rsa + message(99, {}), -3, {}},
      {"huge message", record(22, bytes("02 FFFFFF")), -2, fatal(50)},
      {"no key exchange", ecdhe + kDone, -6, fatal(10)},
      {"empty key exchange", dhe + message(12, {}) + kDone, -6, fatal(10)},
      {"key exchange after the request", ecdhe + request + tls.key_exchange(kEcdhe), -6, fatal(10)},
      {"SHA-224", ecdhe + tls.key_exchange(kEcdhe, 3, "SHA224"), -2, fatal(50)},
      {"MD5", ecdhe + tls.key_exchange(kEcdhe, 1, "MD5"), -2, fatal(50)},
      {"curve 29", ecdhe + tls.key_exchange(bytes("03 001D 20 09*32")), -1, {}},
      {"point off the curve", ecdhe + tls.key_exchange(bytes("03 0017 " + kPoint + "F4")), -1,
       fatal(47)},
      {"point at infinity", ecdhe + tls.key_exchange(bytes("03 0017 01 00")), -1, fatal(47)},
      {"small group, padded",
       dhe + tls.key_exchange(dh(bytes("00*64") + prime(BN_get_rfc3526_prime_1536), {2}, {5})), -5,
       fatal(71)},
      {"huge group", dhe + tls.key_exchange(dh(bytes("FF*1025"), {2}, {5})), -1, fatal(47)},
      {"generator 1", dhe + tls.key_exchange(dh(p, {1}, {5})), -1, fatal(47)},
      {"value 1", dhe + tls.key_exchange(dh(p, {2}, {1})), -1, fatal(47)},
      {"value p - 1", dhe + tls.key_exchange(dh(p, {2}, p_minus_1)), -1, fatal(47)},
      // That these pass shows that the rows above fail for the reason they name.
      {"sound ECDHE", ecdhe + tls.key_exchange(kEcdhe, 2, "SHA1") + request, 0, {}},
      {"sound DHE", dhe + tls.key_exchange(dh(p, {2}, {5}), 6, "SHA512"), 0, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Started fresh;
    // The signatures were made over the random of tls. Without this copy they would not verify,
    // and the rows would fail for that instead of for their own reason.
    std::ranges::copy(tls.random, fresh->negotiation.client_random.begin());
    EXPECT_EQ(fresh.feed(row.stream), row.code == 0 ? size_of(row.stream) : row.code);
    EXPECT_EQ(hex(fresh.take_output()), hex(row.sent));
    EXPECT_EQ(tls_is_broken(fresh), row.code != 0);
  }
}

TEST(Handshake, AnEmptyChainIsJudgedToo) {
  Started tls;
  tls.check = tls_default_verify;
  // The list is well formed but has no entry, so it is the verify callback that has to turn it
  // down, as a bad certificate (42).
  EXPECT_EQ(tls.feed(server_hello("002F") + message(11, bytes("000000"))), QOR_TLS_BROKEN);
  EXPECT_EQ(tls.take_output(), fatal(42));
}

TEST(Handshake, WithoutACertificateOurListIsEmpty) {
  Started tls;
  tls.feed(server_hello("002F") + certificate() + message(13, {}) + kDone);
  const std::vector<Data> flight = records_of(tls.take_output());
  // Certificate, ClientKeyExchange, ChangeCipherSpec and Finished, one record each.
  ASSERT_EQ(flight.size(), 4U);
  EXPECT_EQ(flight[0], record(22, bytes("0B 000003 000000")));
  // 0x102 = 258 bytes of body: a length of 2 and the 0x100 = 256 bytes that a 2048-bit RSA key
  // gives.
  EXPECT_EQ(hex(slice(flight[1], 5, 6)), "10 00 01 02 01 00");
  EXPECT_EQ(flight[2], record(20, {1}));

  // Half a message must not be carried over into the new keys.
  EXPECT_EQ(tls.feed(record(22, bytes("14 00")) + record(20, {1})), QOR_TLS_UNEXPECTED);
}

TEST(Handshake, AKeyThatCannotSignEndsItWithACloseNotify) {
  TlsPeer peer;
  peer.require_client_certificate();
  Client tls;
  // 2056 bits make signatures of 257 bytes, one more than a 2048-bit key does.
  tls.identify_as(issue({"Large", rsa_key("large", 2056), &root()}));
  EXPECT_FALSE(tls.shake_hands(peer));
  EXPECT_TRUE(peer.closed_by_client);
}

TEST(Handshake, AnApplicationCanTakeTheStepsItself) {
  TlsPeer peer{{server()}, "ECDHE"};
  peer.require_client_certificate();
  Client tls;
  tls.identify_as(client());
  _private_tls_write_packet(tls_build_hello(tls));

  // Keyed by message type. The certificate request (13) has no parser here, yet it goes through
  // the hash below like the others.
  const std::map<int, decltype(&tls_parse_hello)> parsers = {{2, tls_parse_hello},
                                                             {11, tls_parse_certificate},
                                                             {12, tls_parse_server_key_exchange},
                                                             {14, tls_parse_server_hello_done}};
  for (const Data& one : records_of(peer.feed(tls.take_output()))) {
    // Leaves out the record header and the type byte, so size covers the three length bytes and
    // the body, which is what the parsers take.
    const int size = size_of(one) - 6;
    if (const auto parser = parsers.find(one[5]); parser != parsers.end()) {
      // One byte short is an unfinished message: the parser gives 0 and must leave the context fit
      // for the complete message that follows.
      EXPECT_EQ(parser->second(tls, &one[6], size - 1), 0);
      EXPECT_EQ(parser->second(tls, &one[6], size), size);
    }
    // The hash covers the type byte as well, hence one byte earlier and one more in size. A
    // message left out here would make the Finished values of the two sides differ.
    _private_tls_update_hash(tls, &one[5], size + 1);
    tls_packet_update_tbs(tls, &one[5], size + 1);
  }
  // The protocol fixes this order: the proof signs the messages before it, and Finished must be
  // the first message under the new keys.
  _private_tls_write_packet(tls_build_certificate(tls, 0));
  _private_tls_write_packet(tls_build_client_key_exchange(tls, 0));
  // This step hands back plain bytes rather than a packet, so they are wrapped in a record by
  // hand.
  const Data proof = adopt(tls_build_certificate_verify(tls));
  tls_packet* packet = tls_create_packet(tls, 22, 0x0303, 0);
  tls_packet_append(packet, proof.data(), size_of(proof));
  tls_packet_update(packet);
  _private_tls_write_packet(packet);
  _private_tls_write_packet(tls_build_change_cipher_spec(tls));
  _private_tls_write_packet(tls_build_finished(tls));

  // A Finished that comes too early is refused (3 + 12 = 15 bytes), and the refusal must not spoil
  // the connection: the handshake still completes below.
  EXPECT_EQ(tls_parse_finished(tls, bytes("00000C 00*12").data(), 15), QOR_TLS_UNEXPECTED);
  tls.talk(peer);
  EXPECT_EQ(tls_established(tls), 1);
}

TEST(Handshake, TheStepsOfAServerWorkToo) {
  Started tls;
  int fallback = 0;
  // The size counts bytes, not suites. C02B needs an ECDSA key, 002F is passed over for a suite
  // with an ephemeral key, 5600 sets fallback, and 0033 wins over C030 because it comes earlier.
  EXPECT_EQ(tls_choose_cipher(tls, bytes("C02B 002F 5600 0033 C030").data(), 10, &fallback), 0x33);
  EXPECT_EQ(fallback, 1);
  EXPECT_EQ(tls_choose_cipher(tls, bytes("1301 009C").data(), 4, nullptr), 0x9C);
  EXPECT_EQ(tls_choose_cipher(tls, bytes("1301").data(), 2, nullptr), QOR_TLS_INSECURE);

  tls.feed(server_hello("002F") + certificate());
  // Signs the messages exchanged up to this point, which is what a CertificateVerify has to prove.
  const Data signature = server().sign("SHA256", tls->negotiation.transcript);
  const auto verify = [&](const char* scheme) {
    // The scheme, a length and 256 bytes of signature are 260; with the length of 3 in front the
    // parser takes 263.
    const Data proof = counted(3, bytes(scheme) + counted(2, signature));
    const int result = tls_parse_verify(tls, proof.data(), size_of(proof));
    return std::pair{result, tls_client_verified(tls)};
  };
  EXPECT_EQ(verify("0403"), std::pair(-15, 0));
  EXPECT_EQ(verify("0401"), std::pair(263, 1));
  // The signature was made with SHA-256 but is announced as SHA-384. The message is still consumed
  // in full, so a caller must ask tls_client_verified() and not rely on the result; the earlier
  // success is taken back too.
  EXPECT_EQ(verify("0501"), std::pair(263, 0));
  EXPECT_EQ(adopt(tls_build_done(tls)), kDone);
}

class Renegotiation : public ::testing::Test {
 protected:
  void SetUp() override {
    tls.trust_root();
    tls.identify_as(client());
    ASSERT_TRUE(tls.shake_hands(peer));
  }

  void renegotiate() {
    // The server's request makes the client start over; talk() then carries the messages to and
    // fro until the new handshake is through.
    tls.feed(peer.ask_to_renegotiate());
    tls.talk(peer);
  }

  TlsPeer peer;
  Client tls;
};

TEST_F(Renegotiation, ChangesTheSuiteAndBringsInTheClientCertificate) {
  // Affects the next handshake only; the connection in use keeps its suite until renegotiate() has
  // run.
  SSL_set_cipher_list(peer.ssl(), "AES128-SHA");
  renegotiate();
  EXPECT_STREQ(tls_cipher_name(tls), "RSA-AES128CBC-SHA");
  EXPECT_EQ(tls_client_verified(tls), 0);

  SSL_set_cipher_list(peer.ssl(), "ECDHE");
  peer.require_client_certificate();
  tls.feed(peer.ask_to_renegotiate());
  // Sent under the old keys after the request. It must still reach the reader, ahead of what comes
  // under the new keys.
  tls.feed(peer.say(text("in flight, ")));
  // Between the request and the new Finished the application may not write.
  EXPECT_EQ(tls_write(tls, text("x").data(), 1), QOR_TLS_UNEXPECTED);
  tls.talk(peer);
  EXPECT_EQ(tls_client_verified(tls), 1);
  tls.feed(peer.say(text("and after")));
  EXPECT_EQ(tls.read_all(), text("in flight, and after"));
}

TEST_F(Renegotiation, TheNewChainIsChecked) {
  // The same key and issuer under another name, so the name is the one thing that can be wrong.
  // libssl takes its own reference, so the temporary may go at the end of the statement.
  SSL_use_certificate(peer.ssl(),
                      issue({"other.example", server().key, &root()}).certificate.get());
  renegotiate();
  EXPECT_EQ(tls_established(tls), -1);
  EXPECT_EQ(peer.fatal_alert, 42);
}

TEST_F(Renegotiation, TheServerMustKnowTheLastFinished) {
  // One flipped bit makes the value from the first handshake differ from the one the server sends
  // back in its renegotiation_info.
  tls->negotiation.server_verify_data.back() ^= 1;
  renegotiate();
  EXPECT_EQ(tls_established(tls), -1);
  EXPECT_EQ(peer.fatal_alert, 40);
}

TEST_F(Renegotiation, IsDeclinedWhenTheServerHasNotShownThatItIsSecure) {
  tls->negotiation.secure_renegotiation = false;
  EXPECT_GT(tls.feed(peer.ask_to_renegotiate()), 0);
  EXPECT_EQ(tls_established(tls), 1);
  // The alert is encrypted by now, so the record type 21 is as much as can be checked from
  // outside.
  EXPECT_EQ(tls.take_output().at(0), 21);
}

}  // namespace
}  // namespace qor::test
