/*
 * Checks the host side of DESFire cryptography from the bottom up: key material, CMAC and
 * chaining, byte helpers, then the wrapping of whole commands and answers. The primitives are
 * compared with fixed vectors. For secure messaging, the fixture puts a session key straight into
 * a tag, with no authentication exchange, and a CardCipher holding the same key bytes plays the
 * card. Commands pass through sent and answers through received; both return an empty optional
 * when the library refuses the data.
 */
#include <cerrno>
#include <optional>

#include <gtest/gtest.h>

#include <qor/lowlevel/desfire_crypto.h>

#include "desfire_objects.hpp"
#include "iso14443_4/desfire_host/key.hpp"
#include "support/cards/card_cipher.hpp"

namespace qor::test {
namespace {

// NIST SP 800-38A and SP 800-38B.
const Data kAesKey = bytes("2B96DC16D895EAC5D16AA9E46EF442DD");
const Data kMessage =
    bytes("6BC1BEE22E409F96E93D7E117393172A AE2D8A571E03AC9C9EB76FAC45AF8E51 30C81C46A35CE411");

Data material(const OwnedKey& key) { return copy(key->material()); }

TEST(DesfireKeys, VersionsLiveInTheParityBits) {
  const Data odd(24, 0x55), even(24, 0xAA);
  // Without a version, the low bit of the first eight bytes is cleared, so 55 becomes 54. A DES
  // key is stored twice over, and a two-key 3DES key gets its second half's low bits set, so AA
  // becomes AB there.
  EXPECT_EQ(material(OwnedKey{mifare_desfire_des_key_new(odd.data())}), bytes("54*16"));
  EXPECT_EQ(material(OwnedKey{mifare_desfire_3des_key_new(odd.data())}), bytes("54*8 55*8"));
  EXPECT_EQ(material(OwnedKey{mifare_desfire_3des_key_new(even.data())}), bytes("AA*8 AB*8"));
  EXPECT_EQ(material(OwnedKey{mifare_desfire_3k3des_key_new(odd.data())}), bytes("54*8 55*16"));

  const OwnedKey des{mifare_desfire_des_key_new_with_version(odd.data())};
  const OwnedKey des2k{mifare_desfire_3des_key_new_with_version(even.data())};
  EXPECT_EQ(mifare_desfire_key_get_version(des.get()), 0xFF);
  mifare_desfire_key_set_version(des.get(), 0xC1);
  mifare_desfire_key_set_version(des2k.get(), 0xC1);
  // Version C1 is 11000001 in binary and is spread over the low bits of eight bytes, highest bit
  // first: 55 55, five times 54, then 55. DES repeats the pattern in its second half, while
  // two-key 3DES stores the complement there, which keeps the halves distinct.
  EXPECT_EQ(material(des), bytes("55 55 54*5 55  55 55 54*5 55"));
  EXPECT_EQ(material(des2k), bytes("AB AB AA*5 AB  AA AA AB*5 AA"));
  EXPECT_EQ(mifare_desfire_key_get_version(des2k.get()), 0xC1);
}

TEST(DesfireKeys, SessionKeysMixBothNonces) {
  const auto session = [](mifare_desfire_key* (*make)(const uint8_t*)) {
    // The makers take a bare pointer, so the buffer must cover the longest key, the 24 bytes of
    // 3K3DES.
    const OwnedKey key{make(Data(24).data())};
    return material(OwnedKey{mifare_desfire_session_key_new(counting(16, 0xA0).data(),
                                                            counting(16, 0xB0).data(), key.get())});
  };
  EXPECT_EQ(session(mifare_desfire_des_key_new), bytes("A0A1A2A3 B0B1B2B3 A0A1A2A3 B0B1B2B3"));
  EXPECT_EQ(session(mifare_desfire_3des_key_new), bytes("A0A1A2A3 B0B1B2B3 A4A5A6A7 B4B5B6B7"));
  EXPECT_EQ(session(mifare_desfire_aes_key_new), bytes("A0A1A2A3 B0B1B2B3 ACADAEAF BCBDBEBF"));
  // The nonce bytes used are 0 to 3, 6 to 9 and 12 to 15. The low bits of the first eight key
  // bytes are then cleared, which turns A1 into A0 and B3 into B2.
  EXPECT_EQ(session(mifare_desfire_3k3des_key_new),
            bytes("A0A0A2A2 B0B0B2B2 A6A7A8A9 B6B7B8B9 ACADAEAF BCBDBEBF"));
}

TEST(DesfireKeys, AReleasedKeyLeavesNothingBehind) {
  using desfire_host::Key;
  // The key is built in storage that outlives it, so the bytes can still be searched once its
  // destructor has run.
  alignas(Key) uint8_t storage[sizeof(Key)] = {};
  const auto holds_key = [&] { return memmem(storage, sizeof storage, kAesKey.data(), 16); };
  Key* const key = new (storage) Key{Key::aes(FixedView<16>{kAesKey})};
  EXPECT_TRUE(holds_key());
  key->~Key();
  EXPECT_FALSE(holds_key());
}

TEST(DesfireKeys, ApplicationIdentifiers) {
  // The third slot stays null and ends the list. The list and its entries are handed over to
  // mifare_desfire_free_application_ids.
  auto** const aids = static_cast<mifare_desfire_aid**>(std::calloc(3, sizeof(void*)));
  aids[0] = mifare_desfire_aid_new(0xFF3412);
  // A MAD identifier is the digit F, the 16-bit number and one last digit: 0x1234 and 5 give
  // F12345.
  aids[1] = mifare_desfire_aid_new_with_mad_aid(0x1234, 5);
  EXPECT_EQ(hex(aids[0]->bytes), "12 34 FF");
  EXPECT_EQ(mifare_desfire_aid_get_aid(aids[1]), 0xF12345U);
  mifare_desfire_free_application_ids(aids);

  // Cleared first so that an older error cannot satisfy the check below. The two rejected values
  // are one past the 24-bit identifier and one past the single hex digit.
  errno = 0;
  EXPECT_EQ(mifare_desfire_aid_new(0x1000000), nullptr);
  EXPECT_EQ(mifare_desfire_aid_new_with_mad_aid(0x1234, 16), nullptr);
  EXPECT_EQ(errno, EINVAL);
}

TEST(DesfireCrypto, CmacGivesTheNistVectors) {
  const OwnedKey aes{mifare_desfire_aes_key_new(kAesKey.data())};
  const OwnedKey des3k{mifare_desfire_3k3des_key_new(
      bytes("8AA83BF8CBDA1062 0BC1BF19FBB6CD58 BC313D4A371CA8B5").data())};
  const OwnedKey des2k{
      mifare_desfire_3des_key_new(bytes("4CF15134A2850DD5 8A3D10BA80570D38").data())};
  // The sizes cover an empty message, whole blocks and a partial last block, because CMAC uses a
  // different subkey when the last block has to be padded.
  const std::tuple<mifare_desfire_key*, size_t, const char*> vectors[] = {
      {aes.get(), 0, "BB1D6929E95937287FA37D129B756746"},
      {aes.get(), 16, "070A16B46B4D4144F79BDD9DD04A287C"},
      {aes.get(), 40, "DFA66747DE9AE63030CA32611497C827"},
      {des3k.get(), 0, "B7A688E122FFAF95"},
      {des3k.get(), 20, "743DDBE0CE2DC2ED"},
      {des3k.get(), 32, "33E6B1092400EAE5"},
      {des2k.get(), 8, "4FF2AB813C53CE83"},
      {des2k.get(), 20, "62DD1B471902BD4E"},
  };
  for (const auto& [key, size, expected] : vectors) {
    Data iv(key_block_size(key)), mac(iv.size());
    cmac(key, iv.data(), kMessage.data(), size, mac.data());
    EXPECT_EQ(mac, bytes(expected));
    // The MAC also stays behind as the chaining value, from which a following message would
    // continue.
    EXPECT_EQ(iv, mac);
    cmac_generate_subkeys(key);  // the first row of each key has done without
  }
}

TEST(DesfireCrypto, ChainingModes) {
  const OwnedKey aes{mifare_desfire_aes_key_new(kAesKey.data())};
  const Data cbc = bytes("7649ABAC8119B246CEE98E9B12E9197D 5086CB9B507219EE95DB113A917678B2");
  Data data = kMessage, iv = counting(16);
  mifare_cypher_blocks_chained(nullptr, aes.get(), iv.data(), data.data(), data.size(),
                               QOR_DESFIRE_SEND, QOR_DESFIRE_ENCIPHER);
  // Only whole blocks are enciphered: of 40 bytes, the first 32 change and the last 8 stay plain.
  EXPECT_EQ(data, cbc + slice(kMessage, 32, 8));
  EXPECT_EQ(iv, slice(cbc, 16, 16));

  iv = counting(16);
  mifare_cypher_single_block(aes.get(), data.data(), iv.data(), QOR_DESFIRE_RECEIVE,
                             QOR_DESFIRE_DECIPHER, 16);
  // Deciphering leaves the received ciphertext block in the IV, not the plaintext, as CBC needs
  // for the next block.
  EXPECT_EQ(slice(data, 0, 16) + iv, slice(kMessage, 0, 16) + slice(cbc, 0, 16));

  // For a SAM, AES is ECB and always enciphers.
  mifare_cypher_blocks_chained_1(nullptr, aes.get(), iv.data(), data.data(), 16, QOR_DESFIRE_SEND,
                                 QOR_DESFIRE_DECIPHER);
  // The IV still holds the block from the step before, so this call neither used nor moved the
  // chain.
  EXPECT_EQ(slice(data, 0, 16) + iv, bytes("3AD77BB40D7A3660A89ECAF32466EF97") + slice(cbc, 0, 16));
}

TEST(DesfireCrypto, ByteStringHelpers) {
  Data data = bytes("'123456789' 00*4"), crc(4, 0xFF);
  desfire_crc32_append(data.data(), 9);
  EXPECT_EQ(data, bytes("'123456789' D9 C6 0B 34"));
  desfire_crc32(data.data(), data.size(), crc.data());
  // No final inversion is applied to the CRC, so running it over data followed by its own
  // little-endian CRC gives zero.
  EXPECT_EQ(crc, Data(4));

  data = bytes("81 40 C1");
  lsl(data.data(), 3);
  rol(data.data(), 3);
  // The shift carries bits across bytes, making 02 81 82. The rotation then moves whole bytes one
  // place to the left.
  EXPECT_EQ(hex(data), "81 82 02");
  // Empty data still takes one full block, while data that already fills its blocks gets no extra
  // one.
  EXPECT_EQ(padded_data_length(0, 16), 16U);
  EXPECT_EQ(padded_data_length(16, 8), 16U);
  EXPECT_EQ(padded_data_length(17, 8), 24U);
}

class SecureMessaging : public ::testing::Test {
 protected:
  // DES ignores the parity bits that the key maker rewrites, so the card cipher made from the raw
  // bytes still matches.
  void begin_legacy() { tag->session_key = mifare_desfire_3des_key_new(kAesKey.data()); }
  void begin_aes() {
    tag->session_key = mifare_desfire_aes_key_new(kAesKey.data());
    tag->authentication_scheme = QOR_DESFIRE_SCHEME_NEW;
  }

  static std::optional<Data> result(void* start, ssize_t length) {
    // A null pointer and a length of -1 must come together. The bytes are copied at once because
    // the pointer may refer to a buffer local to the caller.
    EXPECT_EQ(start == nullptr, length == -1);
    if (!start) return std::nullopt;
    return copy({static_cast<uint8_t*>(start), static_cast<size_t>(length)});
  }

  // The command is taken by value since the library gets a writable pointer to it. The offset
  // counts the leading bytes that stay outside the MAC or encryption.
  std::optional<Data> sent(Data command, size_t offset, uint32_t settings) {
    ssize_t length = std::ssize(command);
    void* start =
        mifare_cryto_preprocess_data(tag.get(), command.data(), &length, offset, settings);
    return result(start, length);
  }

  // Without the place of the status byte.
  std::optional<Data> received(const Data& body, uint32_t settings) {
    Data answer = body + Data{0x00};
    ssize_t length = std::ssize(answer);
    // Each answer starts a fresh chain, so the result does not depend on earlier calls on the same
    // tag.
    std::ranges::fill(tag->iv, 0);
    void* start = mifare_cryto_postprocess_data(tag.get(), answer.data(), &length, settings);
    auto data = result(start, length);
    if (data && settings == QOR_DESFIRE_ENCIPHERED) {
      EXPECT_EQ(data->back(), 0x00);
    }
    // Drops the status place, so that callers compare the data alone.
    if (data) data->pop_back();
    return data;
  }

  const OwnedTag tag{mifare_desfire_tag_new()};
  const CardCipher des = CardCipher::des(kAesKey);
  const CardCipher aes = CardCipher::aes(kAesKey);
};

TEST_F(SecureMessaging, OnlyASessionLooksAtTheSettings) {
  EXPECT_EQ(sent(kMessage, 2, 0x1102), kMessage);
  EXPECT_EQ(received(kMessage, 0x232), kMessage);
  begin_legacy();
  EXPECT_EQ(sent(kMessage, 2, 0x1102), std::nullopt);
  EXPECT_EQ(received(kMessage, 0x232), std::nullopt);
  // The offset is one past the 40 bytes of the command, so there is no valid place to start.
  EXPECT_EQ(sent(kMessage, 41, 0x1003), std::nullopt);
  EXPECT_EQ(sent(kMessage, 2, QOR_DESFIRE_ENCIPHERED), kMessage);
  EXPECT_EQ(sent(kMessage, 2, QOR_DESFIRE_MACED), kMessage);
}

TEST_F(SecureMessaging, ALegacyMacHoldsBothWaysForEveryLength) {
  begin_legacy();
  // Lengths 1 to 17 fall on both sides of the 8-byte block limits. The MAC is the first four bytes
  // of the last CBC block: nine bytes are padded to 16, and the second cipher block supplies it.
  for (size_t size = 1; size <= 17; ++size) {
    const Data data = counting(size);
    Data last_block;
    des.encrypt(zero_padded(data, 8), last_block);
    Data maced = data + slice(last_block, 0, 4);
    EXPECT_EQ(sent(bytes("3D 01") + data, 2, 0x101), bytes("3D 01") + maced);
    EXPECT_EQ(received(maced, 0x201), data) << size;
    maced.back() ^= 0x01;
    EXPECT_EQ(received(maced, 0x201), std::nullopt);
  }
  // Three bytes cannot hold a four-byte MAC.
  EXPECT_EQ(received(Data(3), 0x201), std::nullopt);
  // The CRC_A of nothing is its initial value.
  EXPECT_EQ(des.recover(slice(sent({0x5C}, 1, 0x1003).value(), 1, 8)), bytes("63 63 00*6"));
}

TEST_F(SecureMessaging, EncipheredDataOfEveryLengthIsFound) {
  begin_legacy();
  for (size_t size = 0; size <= 33; ++size) {
    // Counting from 1 keeps zeros out of the data, so its end cannot be confused with the zero
    // padding after the CRC. Sizes 6 and 12 fill the first DES and AES block exactly, with a CRC
    // of two and four bytes.
    const Data data = counting(size, 1);
    EXPECT_EQ(received(des.encrypt(zero_padded(data + crc_a(data), 8)), 3), data);
  }
  // The tag holds the only pointer to the legacy key, so it is freed before begin_aes overwrites
  // it.
  mifare_desfire_key_free(tag->session_key);
  begin_aes();
  for (size_t size = 0; size <= 33; ++size) {
    const Data data = counting(size, 1);
    EXPECT_EQ(received(aes.encrypt(zero_padded(data + jam_crc32(data + Data{0}), 16)), 3), data);
  }
}

TEST_F(SecureMessaging, PaddingIsChecked) {
  begin_aes();
  // Seven data bytes and four CRC bytes leave five for padding. The CRC also covers the status
  // byte, although that byte is not enciphered.
  const Data data = counting(7), sealed = data + jam_crc32(data + Data{0});
  EXPECT_EQ(received(aes.encrypt(sealed + bytes("80 00 00 00 00")), 3), data);
  EXPECT_EQ(tag->last_host_error, 0);
  EXPECT_EQ(received(aes.encrypt(sealed + bytes("00 80 00 00 00")), 3), std::nullopt);
  EXPECT_EQ(tag->last_host_error, QOR_DESFIRE_CRYPTO_ERROR);
  // The enciphered block itself is valid, but the extra byte makes the length 17, which is no
  // multiple of 16.
  EXPECT_EQ(received(aes.encrypt(sealed + Data(5)) + Data(1), 3), std::nullopt);
}

TEST_F(SecureMessaging, TheWorkBufferOnlyGrows) {
  auto* const buffer = static_cast<uint8_t*>(assert_crypto_buffer_size(tag.get(), 8));
  buffer[7] = 0x77;
  EXPECT_EQ(assert_crypto_buffer_size(tag.get(), 4), buffer);
  // Growing keeps the old contents but may move the buffer, so the earlier pointer is not used
  // again.
  EXPECT_EQ(static_cast<uint8_t*>(assert_crypto_buffer_size(tag.get(), 4096))[7], 0x77);
  EXPECT_EQ(tag->crypto_buffer_size, 4096U);
}

}  // namespace
}  // namespace qor::test
