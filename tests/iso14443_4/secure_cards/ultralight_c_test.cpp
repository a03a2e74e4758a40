#include "support/cards/ultralight_c.hpp"

#include <qor/lowlevel/ultralight_c_card.h>
#include <qor/open.h>
#include <qor/transparent_mode.h>
#include <qor/ultralight_c.h>

#include "crypto/random.hpp"
#include "desfire_objects.hpp"
#include "iso14443_4/transparent.hpp"
#include "support/fixtures.hpp"
#include "support/server.hpp"

namespace qor::test {
namespace {

const Data kFactoryKey = bytes("49454D4B41455242214E4143554F5946");
const Data kNewKey = counting(16);
const Data kNewKeyPages = bytes("07060504 03020100 0F0E0D0C 0B0A0908");

class UltralightCTest : public FirmwareTest {
 protected:
  UltralightCTest() { firmware.present(card); }
  void TearDown() override { EXPECT_FALSE(card.transparent); }

  UltralightC card;
};

TEST_F(UltralightCTest, AuthenticatesAsInTheDataSheet) {
  const crypto::InjectedRandom nonce{bytes("A8AF3B256C75ED40")};
  Rig::drop_default_reader();
  EXPECT_EQ(ULC_ExternalAuth_PKM(handle, kFactoryKey.data()), QOR_OK);
  EXPECT_EQ(card.frames,
            (std::vector{bytes("1A 00"), bytes("AF 0A638559FC7737F9F15D7862EBBE967A")}));
  EXPECT_EQ(firmware.calls[0].par0, 0x04);
  EXPECT_EQ(hex(firmware.calls[0].block), "10 27 00 00 00");
}

TEST_F(UltralightCTest, AFailedAuthenticationTransfersNothing) {
  Data page(4, 0xEE);
  const auto expect = [&](const Data& key, QOR_STATUS status) {
    EXPECT_EQ(ULC_ExternalAuth_PK(key.data()), QOR_AUTH_ERROR);
    EXPECT_EQ(ULC_ExtAuthRead_PKHnd(handle, page.data(), 4, 1, key.data()), status);
    EXPECT_EQ(ULC_ExtAuthWrite_PKHnd(handle, page.data(), 4, 1, key.data()), status);
    EXPECT_EQ(page + card.page(4), bytes("EE*4 00*4"));
  };
  expect(kNewKey, QOR_COMMUNICATION_BREAK);  // the card's NAK is a single byte
  card.tamper = [](Data& answer) { answer[0] ^= 0x01; };
  expect(kFactoryKey, QOR_AUTH_ERROR);
  card.tamper = [](Data& answer) {
    if (answer[0] == 0x00) answer[8] ^= 0x01;
  };
  expect(kFactoryKey, QOR_AUTH_ERROR);
  card.tamper = [](Data& answer) { answer.pop_back(); };
  expect(kFactoryKey, QOR_COMMUNICATION_BREAK);

  // A proof of RndA' wrong in its last byte alone, chained on from the host's last block.
  card.tamper = [&](Data& answer) {
    if (answer.size() != 11 || answer[0] != 0x00) return;
    const Data proof = Data{0x00} + CardCipher::des(kFactoryKey)
                                        .with_last_byte_changed(slice(answer, 1, 8),
                                                                slice(card.frames.back(), 9, 8));
    answer = proof + crc_a(proof);
  };
  expect(kFactoryKey, QOR_AUTH_ERROR);
}

TEST_F(UltralightCTest, TransfersStopAtTheFirstPageThatFails) {
  Data data = counting(12, 1);
  EXPECT_EQ(ULC_ExtAuthWrite_PKHnd(handle, data.data(), 0x2A, 2, kFactoryKey.data()), QOR_OK);
  EXPECT_EQ(firmware.calls[0].par0, 0x06);
  data = Data(12);
  EXPECT_EQ(ULC_ExtAuthRead_PKHnd(handle, data.data(), 0x2A, 3, kFactoryKey.data()),
            QOR_READING_ERROR);
  EXPECT_EQ(data, counting(8, 1) + Data(4));
  EXPECT_EQ(ULC_ExtAuthWrite_PKHnd(handle, data.data(), 0x30, 3, kFactoryKey.data()),
            QOR_WRITING_ERROR);
  EXPECT_EQ(card.frames.back()[1], 0x30);
  EXPECT_EQ(ULC_ExtAuthRead_PKHnd(handle, nullptr, 0, 0, kFactoryKey.data()), QOR_OK);
}

// A hostile card that says more than it was asked for, or says it again.
TEST_F(UltralightCTest, AnAnswerCountsOnlyWhenItIsTheFramesAlone) {
  const auto doubled = [](size_t size) {
    return [size](Data& answer) {
      if (answer.size() == size) answer = answer + answer;
    };
  };
  const auto read = [&](uint8_t page, uint8_t count, Data& data) {
    return ULC_ExtAuthRead_PKHnd(handle, data.data(), page, count, kFactoryKey.data());
  };
  const auto write = [&](uint8_t page, uint8_t count, Data& data) {
    return ULC_ExtAuthWrite_PKHnd(handle, data.data(), page, count, kFactoryKey.data());
  };
  card.set_pages(0x2B, bytes("2B*4"));
  const struct {
    std::function<void(Data&)> tamper;
    std::function<QOR_STATUS(Data&)> operation;
    QOR_STATUS status;
  } cases[] = {
      // The card acknowledges page 0x2F twice, then refuses 0x30. The key keeps its bytes.
      {doubled(1),
       [&](Data&) {
         Data same = card.page(0x2F) + Data(4);
         return write(0x2F, 2, same);
       },
       QOR_WRITING_ERROR},
      // The card sends page 0x2B's answer twice, then refuses 0x2C.
      {doubled(18), [&](Data& data) { return read(0x2B, 2, data); }, QOR_READING_ERROR},
      // Three bytes after a valid proof of the key.
      {[](Data& answer) {
         if (answer.size() == 11 && answer[0] == 0x00) answer = answer + bytes("11 22 33");
       },
       [&](Data& data) { return read(4, 1, data); }, QOR_COMMUNICATION_ERROR},
      // A read whose CRC is not its data's.
      {[](Data& answer) {
         if (answer.size() == 18) answer[17] ^= 0x01;
       },
       [&](Data& data) { return read(0x2B, 1, data); }, QOR_READING_ERROR},
  };
  for (const auto& each : cases) {
    card.tamper = each.tamper;
    Data data(8, 0xEE);
    EXPECT_EQ(each.operation(data), each.status);
    if (each.status != QOR_WRITING_ERROR) {
      EXPECT_EQ(data, bytes("EE*8"));
    }
  }
  card.tamper = nullptr;
  Data data(4);
  EXPECT_EQ(read(0x2B, 1, data), QOR_OK);
  EXPECT_EQ(data, bytes("2B*4"));
}

TEST_F(UltralightCTest, WhatAnEarlierAnswerLeftIsNoLaterAnswer) {
  Reader reader{*handle};
  ASSERT_TRUE(start_transparent_mode(reader, {}, 0, 500ms));
  mifare_ultralight_tag* const tag = mifare_ultralight_tag_new();
  const OwnedKey key{mifare_desfire_3des_key_new(kFactoryKey.data())};
  EXPECT_EQ(mifare_ultralightc_authenticate(tag, key.get()), 0);
  // Four bytes of a read's eighteen: the rest waits on the link.
  const uint8_t read[2] = {0x30, 0x04};
  uint8_t first[4] = {};
  uint32_t received = 0;
  EXPECT_EQ(uart_transceiveHnd(handle, read, 2, first, 4, &received), QOR_OK);
  EXPECT_EQ(mifare_ultralight_write(tag, 5, kNewKey.data()), 0);
  EXPECT_EQ(card.page(5), counting(4));

  card.tamper = [](Data& answer) {
    if (answer == Data{0x0A}) answer.push_back(0x0A);
  };
  EXPECT_EQ(mifare_ultralight_write(tag, 6, kNewKey.data()), QOR_COMMUNICATION_ERROR);
  EXPECT_EQ(mifare_ultralight_write(tag, 0x30, kNewKey.data()), -1);
  mifare_ultralight_tag_free(tag);
  EXPECT_TRUE(stop_transparent_mode(reader));
}

TEST_F(UltralightCTest, TheHostChangesTheKey) {
  EXPECT_EQ(ULC_write_3des_key_factory_key(kNewKey.data()), QOR_OK);
  EXPECT_EQ(slice(card.memory, 4 * 0x2C, 16), kNewKeyPages);
  EXPECT_EQ(ULC_write_3des_key(kFactoryKey.data(), kNewKey.data()), QOR_OK);
  EXPECT_EQ(card.key(), kFactoryKey);

  EXPECT_EQ(ULC_write_3des_keyHND(handle, 1, kNewKey.data(), nullptr), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(ULC_write_3des_keyHND(handle, 3, kNewKey.data(), kFactoryKey.data()),
            QOR_PARAMETERS_ERROR);
  EXPECT_EQ(ULC_write_3des_key_no_auth(kNewKey.data()), QOR_OK);
  EXPECT_EQ(card.key(), kNewKey);
  EXPECT_EQ(firmware.calls.back().block, bytes("2F 00 00 00  0B 0A 09 08 00*12"));
}

TEST_F(UltralightCTest, TheReaderChangesTheKey) {
  card.linear_size = 176;
  EXPECT_EQ(ULC_write_3des_key_factory_key_internal(kNewKey.data()), QOR_OK);
  EXPECT_EQ(firmware.calls.back().par0, 0x80);
  EXPECT_EQ(firmware.calls.back().block, bytes("A0 00 10 00") + kFactoryKey + kNewKeyPages);
  EXPECT_EQ(ULC_write_3des_key_internalM(handle, kFactoryKey.data(), kNewKey.data()), QOR_OK);
  EXPECT_EQ(slice(firmware.calls.back().block, 4, 16), kNewKey);
  EXPECT_TRUE(card.frames.empty());
}

TEST_F(UltralightCTest, SingleCommands) {
  Reader reader{*handle};
  ASSERT_TRUE(start_transparent_mode(reader, {}, 0, 500ms));
  mifare_ultralight_tag* const tag = mifare_ultralight_tag_new();
  const OwnedKey key{mifare_desfire_3des_key_new(kFactoryKey.data())};
  const OwnedKey aes{mifare_desfire_aes_key_new(kFactoryKey.data())};
  Data page(4);
  EXPECT_EQ(mifare_ultralight_write(tag, 5, kNewKey.data()), -1);
  EXPECT_EQ(mifare_ultralight_read(tag, 5, page.data()), QOR_COMMUNICATION_BREAK);
  EXPECT_EQ(mifare_ultralightc_authenticate(tag, aes.get()), -1);
  EXPECT_EQ(mifare_ultralightc_authenticate(tag, key.get()), 0);
  EXPECT_EQ(mifare_ultralight_write(tag, 5, kNewKey.data()), 0);
  EXPECT_EQ(mifare_ultralight_read(tag, 5, page.data()), 0);
  EXPECT_EQ(page, counting(4));
  mifare_ultralight_tag_free(tag);
  EXPECT_TRUE(stop_transparent_mode(reader));
}

TEST(UltralightCOnATty, ChangesTheKeyAndAuthenticatesWithIt) {
  UltralightC card;
  Firmware firmware;
  firmware.present(card);
  const Server server{firmware, Server::Link::Pty};
  ASSERT_EQ(ReaderOpenEx(1, server.port_name(), server.port_interface(), kNoReset), QOR_OK);
  EXPECT_EQ(ULC_write_3des_key_factory_key(kNewKey.data()), QOR_OK);
  EXPECT_EQ(ULC_ExternalAuth_PK(kFactoryKey.data()), QOR_AUTH_ERROR);
  EXPECT_EQ(ULC_ExternalAuth_PK(kNewKey.data()), QOR_OK);
  EXPECT_EQ(ReaderClose(), QOR_OK);
}

}  // namespace
}  // namespace qor::test
