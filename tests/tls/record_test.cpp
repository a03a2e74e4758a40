#include <set>

#include <openssl/evp.h>

#include "base/clock.hpp"
#include "crypto/random.hpp"
#include "tls/client.hpp"

namespace {

// The work of the library's MACs, in the 64-byte blocks of SHA-1.
thread_local size_t bytes_in_mac = 0;
thread_local size_t blocks_hashed = 0;

}  // namespace

extern "C" decltype(EVP_MAC_update) __real_EVP_MAC_update;
extern "C" decltype(EVP_MAC_final) __real_EVP_MAC_final;

extern "C" int __wrap_EVP_MAC_update(EVP_MAC_CTX* mac, const uint8_t* data, size_t size) {
  bytes_in_mac += size;
  return __real_EVP_MAC_update(mac, data, size);
}

extern "C" int __wrap_EVP_MAC_final(EVP_MAC_CTX* mac, uint8_t* out, size_t* size, size_t room) {
  constexpr size_t kLeastPadding = 9;
  blocks_hashed += (std::exchange(bytes_in_mac, 0) + kLeastPadding + 63) / 64;
  return __real_EVP_MAC_final(mac, out, size, room);
}

namespace qor::test {
namespace {

// An established connection, for which a test can forge the server's next CBC record.
struct Connection {
  explicit Connection(const char* ciphers) : peer({server()}, ciphers) {
    EXPECT_TRUE(tls.shake_hands(peer));
  }

  // With HMAC-SHA-1.
  Data mac(const Data& content) const {
    const Bytes& key = tls->negotiation.server_keys.mac_key;
    const Data covered =
        bytes("00*7") + Data{low_byte(tls->remote.sequence())} + record(23, content);
    Data value(20);
    EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, key.data(), key.size(), covered.data(),
              covered.size(), value.data(), value.size(), nullptr);
    return value;
  }

  Data encrypted(Data blocks) const {
    const Data iv = counting(16);
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    int size = 0;
    EVP_EncryptInit(cipher, EVP_aes_128_cbc(), tls->negotiation.server_keys.key.data(), iv.data());
    EVP_EncryptUpdate(cipher, blocks.data(), &size, blocks.data(), size_of(blocks));
    EVP_CIPHER_CTX_free(cipher);
    return record(23, iv + blocks);
  }

  TlsPeer peer;
  Client tls;
};

TEST(Records, BadPaddingAndABadMacLookTheSame) {
  const Data content = text("twelve bytes");
  const struct {
    const char* name;
    const char* padding;
    bool right_mac;
    bool accepted;
  } rows[] = {
      {"the least padding", "0F*16", true, true},
      {"the most padding", "FF*256", true, true},
      {"wrong MAC", "0F*16", false, false},
      {"wrong first byte", "0E 0F*15", true, false},
      {"wrong first of many bytes", "FE FF*255", true, false},
      {"longer than the record", "FF*16", true, false},
      {"none, after a right MAC", "", true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Connection link{"AES128-SHA"};
    const Data forged =
        link.encrypted(content + link.mac(row.right_mac ? content : Data{}) + bytes(row.padding));
    EXPECT_EQ(link.tls.feed(forged), row.accepted ? size_of(forged) : QOR_TLS_BAD_RECORD_MAC);
    EXPECT_EQ(link.tls.read_all(), row.accepted ? content : Data{});
    link.tls.talk(link.peer);
    EXPECT_EQ(link.peer.fatal_alert, row.accepted ? -1 : 20);
  }
}

TEST(Records, TheHashingDoesNotTellHowMuchPaddingThereWas) {
  Connection link{"AES128-SHA"};
  for (const size_t size : {48, 64, 80, 96, 320}) {
    std::set<size_t> counts;
    for (size_t value = 0; value <= 255; ++value) {  // too large a value is bad padding
      const Data forged = link.encrypted(Data(size, low_byte(value)));
      blocks_hashed = 0;
      ASSERT_FALSE(link.tls->remote.cbc()->open({}, DataView{forged}.subspan(5)));
      counts.insert(blocks_hashed);
    }
    EXPECT_THAT(counts, ::testing::ElementsAre(::testing::Gt(0U))) << size;
  }
}

TEST(Records, DataUnderTheRightKeysIsRefusedInsideAHandshake) {
  const Data content = text("twelve bytes");
  // The server's last record before the data: its ServerHello, and its ChangeCipherSpec.
  for (const int last : {22, 20}) {
    Connection link{"AES128-SHA"};
    link.tls.feed(link.peer.ask_to_renegotiate());
    if (last == 20) link.tls.feed(link.peer.feed(link.tls.take_output()));
    for (const Data& one : records_of(link.peer.feed(link.tls.take_output()))) {
      ASSERT_EQ(link.tls.feed(one), size_of(one));
      if (one[0] == last) break;
    }
    const Data data = link.encrypted(content + link.mac(content) + bytes("0F*16"));
    EXPECT_EQ(link.tls.feed(data), QOR_TLS_UNEXPECTED);
    EXPECT_EQ(link.tls.read_all(), Data{});
  }
}

TEST(Records, AForgedRecordCannotStandInForARealOne) {
  Connection link{"AESGCM"};
  link.peer.say(text("do not "));
  const auto parse = [&](const Data& one) {
    return tls_parse_message(link.tls, one.data(), size_of(one), nullptr);
  };
  EXPECT_EQ(parse(record(23, {})), QOR_TLS_MALFORMED);  // which leaves the context unbroken
  EXPECT_EQ(parse(link.peer.say(text("open the door"))), QOR_TLS_BAD_RECORD_MAC);
}

TEST(Records, AFaultyRecordBreaksTheContext) {
  const struct {
    const char* ciphers;
    Data stream;
    int code;
    int alert;
  } rows[] = {
      {"AESGCM", record(23, bytes("00*23")), -2, -1},
      {"AESGCM", record(23, bytes("00*24")), -11, 20},
      {"AESGCM", bytes("17 0303 4801"), -2, 22},
      {"AESGCM", bytes("17 0300 0000"), -4, -1},
      {"AES128-SHA", record(23, bytes("00*49")), -2, -1},
      {"AES128-SHA", record(23, bytes("00*32")), -11, 20},
      {"AES128-SHA", record(23, {}), -11, 20},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(hex(row.stream));
    Connection link{row.ciphers};
    EXPECT_EQ(link.tls.feed(row.stream), row.code);
    EXPECT_EQ(link.tls.feed(link.peer.say(text("sound"))), QOR_TLS_BROKEN);
    EXPECT_EQ(tls_write(link.tls, text("x").data(), 1), QOR_TLS_UNEXPECTED);
    link.tls.talk(link.peer);
    EXPECT_EQ(link.peer.fatal_alert, row.alert);
  }
  EXPECT_EQ(Client{}.feed(record(24, {})), QOR_TLS_UNKNOWN_TYPE);
  EXPECT_EQ(Client{}.feed(record(21, Data(16385))), QOR_TLS_MALFORMED);
  EXPECT_EQ(tls_consume_stream(Client{}, nullptr, 1, nullptr), QOR_TLS_NO_MEMORY);
}

TEST(Records, AReplayedRecordIsRefused) {
  Connection link{"AESGCM"};
  const Data once = link.peer.say(text("open the door"));
  EXPECT_EQ(link.tls.feed(once + once), QOR_TLS_BAD_RECORD_MAC);
  EXPECT_EQ(link.tls.read_all(), text("open the door"));
}

TEST(Records, AWarningIsRememberedAndAFatalAlertEndsAll) {
  Client tls;
  EXPECT_EQ(tls.feed(record(21, {1, 112}) + record(21, {2})), 13);
  EXPECT_EQ(tls_remote_error(tls), 112);
  EXPECT_EQ(tls_established(tls), 0);
  EXPECT_EQ(tls.feed(record(21, {2, 40})), QOR_TLS_FATAL_ALERT);
  EXPECT_EQ(tls_remote_error(tls), 40);
  EXPECT_EQ(tls_client_connect(tls), QOR_TLS_UNEXPECTED);
  tls_close_notify(tls);
  EXPECT_EQ(tls.take_output(), Data{});
}

TEST(Records, NothingAfterTheServersCloseNotifyIsRead) {
  for (const auto& [name, type, tail] : kTails) {
    for (const bool byte_by_byte : {true, false}) {  // however the stream is cut
      SCOPED_TRACE(std::string{name} + (byte_by_byte ? ", byte by byte" : ", at once"));
      Connection link{"AESGCM"};
      const Data data = link.peer.say(text("ok"));
      const Data closing = link.peer.close_and_go_on();
      const Data after = tail(link.peer);
      ASSERT_EQ(after.front(), type);
      const Data all = data + closing + after;
      const size_t piece = byte_by_byte ? 1 : all.size();
      for (size_t at = 0; at < all.size(); at += piece) {
        EXPECT_GE(link.tls.feed(slice(all, at, piece)), 0);
      }
      EXPECT_EQ(link.tls.read_all(), text("ok"));
      EXPECT_EQ(tls_is_broken(link.tls), 0);
      EXPECT_EQ(tls_pending(link.tls), 0);
      EXPECT_EQ(link.tls.feed(link.peer.say(text("more"))), 0);
      EXPECT_EQ(link.tls.read_all(), Data{});
    }
  }
}

// The close_notify parsed on its own while the start of a record waits in the stream: the next
// call returns, and that record is dropped with whatever follows it.
TEST(Records, ARecordLeftHalfWhenTheCloseNotifyIsParsedAloneIsDropped) {
  Client tls;
  const Data warning = record(21, {1, 112});
  const Data closing = record(21, {1, 0});
  EXPECT_EQ(tls.feed(slice(warning, 0, 6)), 0);
  EXPECT_EQ(tls_parse_message(tls, closing.data(), size_of(closing), nullptr), size_of(closing));
  EXPECT_EQ(tls.feed(slice(warning, 6, 1) + record(23, text("x"))), 0);
  EXPECT_EQ(tls_pending(tls), 0);
  EXPECT_EQ(tls_remote_error(tls), 0);
}
TEST(Records, NoDataLeavesWithoutKeys) {
  EXPECT_EQ(tls_write(Client{}, text("x").data(), 1), QOR_TLS_UNEXPECTED);
  Connection link{"AESGCM"};
  _private_tls_crypto_done(link.tls);
  EXPECT_EQ(tls_write(link.tls, text("x").data(), 1), QOR_TLS_UNEXPECTED);
}

TEST(Records, AResetContextConnectsAgain) {
  Connection link{"AESGCM"};
  EXPECT_EQ(tls_make_ktls(link.tls, 3), -1);
  link.tls.feed(link.peer.close());
  EXPECT_EQ(qor_tls_closed_by_server(link.tls), 1);
  _private_tls_reset_context(link.tls);
  EXPECT_EQ(qor_tls_closed_by_server(link.tls), 0);
  tls_make_exportable(link.tls, 1);
  TlsPeer another;
  ASSERT_TRUE(link.tls.shake_hands(another));
  EXPECT_EQ(tls_make_ktls(link.tls, 3), QOR_TLS_NOT_SUPPORTED);
  tls_make_exportable(link.tls, 0);
  EXPECT_EQ(tls_make_ktls(link.tls, 3), -1);

  _private_tls_write_packet(tls_build_message(link.tls, text("by hand").data(), 7));
  tls_close_notify(link.tls);
  link.tls.talk(another);
  EXPECT_EQ(another.heard, text("by hand"));
  EXPECT_TRUE(another.closed_by_client);
}

TEST(OutputQueue, IsWithheldOnceItsReleaseTimeHasBeenMissed) {
  skip_pauses(true);
  for (const bool late : {false, true}) {
    Client tls;
    tls_alert(tls, 1, 20);
    const crypto::InjectedRandom four_seconds{bytes("04 00 00 00")};
    _private_random_sleep(tls, 1'000'000);
    uint32_t length = 0;
    if (!late) tls_get_write_buffer(tls, &length);
    _private_tls_sleep(5'000'000);
    tls_get_write_buffer(tls, &length);
    EXPECT_EQ(length, late ? 0U : 7U);
  }
  skip_pauses(false);
}

TEST(Packets, GrowAndAreQueuedAsRecords) {
  Client tls;
  tls_alert(tls, 0, 90);
  tls_packet* packet = tls_create_packet(tls, 23, 0x0301, 1);
  tls_packet_uint8(packet, 1);
  tls_packet_uint16(packet, 0x0203);
  tls_packet_uint24(packet, 0xFF040506);
  EXPECT_EQ(tls_packet_uint32(packet, 0x0708090A), 15);
  EXPECT_EQ(tls_packet_append(packet, nullptr, 0), 0);
  EXPECT_EQ(tls_packet_append(packet, counting(5000).data(), 5000), 5015);
  tls_packet_update(packet);
  EXPECT_EQ(_private_tls_write_packet(packet), 5015);

  uint32_t length = 0;
  const uint8_t* second = tls_get_message(tls, &length, 7);
  EXPECT_EQ(copy({second, length}), bytes("17 0301 1392") + counting(10, 1) + counting(5000));
  EXPECT_EQ(tls_get_message(tls, &length, 7 + 5015), nullptr);
  EXPECT_EQ(hex(adopt(tls_create_packet_alt(nullptr, 15))), "0F 00 00 00");

  packet = tls_create_packet(tls, 23, 0x0303, 0);
  tls_packet_append(packet, Data(16385).data(), 16385);
  tls_packet_update(packet);
  EXPECT_EQ(_private_tls_write_packet(packet), -1);
}

}  // namespace
}  // namespace qor::test
