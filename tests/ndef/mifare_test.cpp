/*
 * Checks how NDEF data is laid out on MIFARE Classic cards, where a directory says which sectors
 * belong to it. The tests format a card model, often give sectors to another application with
 * give_away(), and then damage a trailer, a directory or an exchange. They look at the status, at
 * the card's memory and at the logged calls, since a refused operation must not have written
 * anything. Addresses are linear: they leave out the sector trailers, and the first data sector
 * starts at 32.
 */
#include <gmock/gmock.h>

#include "fixture.hpp"

namespace qor::test {
namespace {

using ::testing::ElementsAre;

Data ndef_entries(std::size_t count) {
  Data entries;
  while (count-- > 0) entries = entries + bytes("03 E1");
  return entries;
}

class NdefMifare : public NdefTest {
 protected:
  // Byte 9 of a trailer follows key A and the access bits. The rest of the trailer is put back as
  // it was, so the keys still work.
  void set_general_purpose_byte(std::size_t sector, uint8_t value) {
    Data trailer = card.trailer(sector);
    trailer[9] = value;
    card.set_trailer(sector, trailer);
  }

  Data read_area() {
    Data area(QOR_NDEF_AREA_SIZE);
    uint16_t length = 0;
    EXPECT_EQ(read_card_data(handle, card.type, area.data(), &length, 0), QOR_OK);
    return slice(area, 0, length);
  }

  MifareClassic card = MifareClassic::classic_1k();
};

TEST_F(NdefMifare, FormatsEachLayout) {
  const struct {
    uint8_t type;
    std::size_t sectors;
    std::string version;
    // The second directory as it should read, empty for 16 sectors. A card of 32 sectors has 15
    // entries for sectors 17 to 31, and the 8 for sectors it does not have are filled with 0005.
    Data mad2;
  } cases[] = {
      {0x21, 16, "C1", {}},
      {0x2F, 32, "C2",
       bytes("BE 01") + ndef_entries(15) + bytes("0005 0005 0005 0005 0005 0005 0005 0005")},
      {0x22, 40, "C2", bytes("E8 01") + ndef_entries(23)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.sectors);
    card = MifareClassic{row.type, row.sectors};
    present(card);
    ASSERT_EQ(format(), QOR_OK);
    EXPECT_EQ(card.linear(0, 36), bytes("14 01") + ndef_entries(15) + bytes("03 00 FE 00"));
    EXPECT_EQ(card.linear(752, row.mad2.size()), row.mad2);
    for (std::size_t sector = 0; sector < row.sectors; ++sector) {
      const bool is_directory = sector == 0 || sector == 16;
      EXPECT_EQ(card.trailer(sector),
                bytes(is_directory ? "A0A1A2A3A4A5 787788 " + row.version + " FF*6"
                                   : "D3F7D3F7D3F7 7F0788 40 FF*6"));
    }
  }
}

TEST_F(NdefMifare, FormattingAgainRewritesOnlyTheTrailersThatDiffer) {
  give_away(card, {});
  // Taken before the two trailers are changed, so the second format must bring back exactly these
  // bytes, with one trailer write for each of the two.
  const Data formatted_card = card.memory;
  set_general_purpose_byte(0, 0x41);
  set_general_purpose_byte(7, 0x43);
  EXPECT_EQ(format(), QOR_OK);
  EXPECT_EQ(card.memory, formatted_card);
  EXPECT_EQ(std::ranges::count(firmware.calls, 0x1A, &Call::code), 2);

  // Key A of this sector is now one that formatting does not know.
  card.set_trailer(9, bytes("112233445566 7F0788 40 FF*6"));
  EXPECT_EQ(format(), QOR_AUTH_ERROR);
}

TEST_F(NdefMifare, ACardWithASectorUnderAnotherKeyIsNotFormattedAtAll) {
  // On a card from the factory, a sector whose trailer takes a key that formatting would need.
  const struct {
    std::size_t sectors;
    std::size_t sector;
    std::string trailer;
  } cases[] = {
      {16, 0, "112233445566 FF0780 69 665544332211"},
      {16, 1, "112233445566 FF0780 69 665544332211"},
      {16, 15, "112233445566 FF0780 69 665544332211"},
      {40, 16, "112233445566 FF0780 69 665544332211"},
      {40, 39, "112233445566 FF0780 69 665544332211"},
      // Key A is right, but the trailer is rewritten with key B.
      {16, 7, "D3F7D3F7D3F7 7F0788 41 665544332211"},
      // The trailer is right, but the directory is written with key B.
      {40, 16, "A0A1A2A3A4A5 787788 C2 665544332211"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.sector);
    card = MifareClassic{row.sectors == 16 ? uint8_t{0x21} : uint8_t{0x22}, row.sectors};
    card.set_trailer(row.sector, bytes(row.trailer));
    // Compared at the end as well as the log, so a sector changed before the refusal would show in
    // either.
    const Data before = card.memory;
    present(card);
    EXPECT_EQ(format(), QOR_AUTH_ERROR);
    EXPECT_EQ(append(sample(1)), QOR_AUTH_ERROR);
    EXPECT_EQ(formatted, 0);
    EXPECT_FALSE(wrote());
    EXPECT_EQ(card.memory, before);
  }
}

TEST_F(NdefMifare, ANewCardIsFormattedOnlyForARecordThatFits) {
  present(card);
  EXPECT_EQ(count(), QOR_AUTH_ERROR);
  // The 15 sectors have 720 bytes. A payload of 709 takes 7 more for its record and 4 for the TLV
  // header, which fills them exactly, without a terminator; 710 is one byte too many. The size is
  // checked before the card is formatted.
  EXPECT_EQ(append(sample(710)), QOR_BUFFER_OVERFLOW);
  EXPECT_FALSE(wrote());
  EXPECT_EQ(append(sample(709)), QOR_OK);
  EXPECT_EQ(formatted, 1);
  EXPECT_EQ(records(), Records{sample(709)});

  card = MifareClassic{0x2F, 32};  // whose area cannot be read
  present(card);
  EXPECT_EQ(append(sample(1)), QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  EXPECT_FALSE(wrote());
}

TEST_F(NdefMifare, ChecksTheDirectory) {
  card = MifareClassic::classic_4k();
  give_away(card, {});
  // The low two bits are the directory's version and the top bit says that there is one. 42 lacks
  // the top bit, and C0 and C3 have versions other than 1 and 2.
  for (const auto& [byte, status] : {std::pair<uint8_t, QOR_STATUS>{0x42, QOR_MAD_NOT_ENABLED},
                                     {0xC0, QOR_MAD_VERSION_NOT_SUPPORTED},
                                     {0xC3, QOR_MAD_VERSION_NOT_SUPPORTED}}) {
    set_general_purpose_byte(0, byte);
    EXPECT_EQ(count(), status);
    EXPECT_EQ(append(sample(1)), status);
    EXPECT_EQ(erase_all(), status);
  }
  EXPECT_FALSE(wrote());

  set_general_purpose_byte(0, 0xC2);
  // The last byte of each directory. Changing an entry without its CRC must make the whole
  // directory invalid.
  for (const std::size_t address : {31U, 799U}) {
    card.set_linear(address, bytes("E2"));
    EXPECT_EQ(count(), QOR_WRONG_NDEF_CARD_FORMAT);
    card.set_linear(address, bytes("E1"));
  }
}

TEST_F(NdefMifare, AWriteNeverFormatsOverAnotherApplication) {
  // The sector that another application has, and the part of the directory whose CRC is broken.
  for (const auto& [sector, broken] :
       {std::pair<std::size_t, std::size_t>{1, 752}, {5, 0}, {20, 752}}) {
    SCOPED_TRACE(sector);
    card = MifareClassic::classic_4k();
    give_away(card, {sector});
    // Changes one bit of the CRC byte and leaves the entries intact. In the first row the broken
    // part is not the one that names the other application, so the intact part alone must be
    // enough to stop a format.
    card.set_linear(broken, Data{static_cast<uint8_t>(card.linear(broken, 1)[0] ^ 1)});
    const Data directory = card.linear(0, 32) + card.linear(752, 48);
    EXPECT_EQ(append(sample(1)), QOR_WRONG_NDEF_CARD_FORMAT);
    EXPECT_FALSE(wrote());
    EXPECT_EQ(card.linear(0, 32) + card.linear(752, 48), directory);
  }
}

TEST_F(NdefMifare, AFailedAuthenticationIsNoReasonToFormat) {
  card = MifareClassic::classic_4k();
  give_away(card, {});
  ASSERT_EQ(append(sample(1)), QOR_OK);
  // After the card's type come the trailer of sector 0, MAD1 and MAD2.
  for (const std::size_t failing : {2U, 3U, 4U}) {
    SCOPED_TRACE(failing);
    present(card);
    firmware.intercept = [&](const Call&) {
      // The log already has the current call when this runs, and present() empties it, so the
      // calls are counted from 1 in each round.
      if (firmware.calls.size() == failing) firmware.refuse(QOR_AUTH_ERROR);
      return firmware.calls.size() == failing;
    };
    EXPECT_EQ(append(sample(2)), QOR_AUTH_ERROR);
    EXPECT_FALSE(wrote());
  }
}

TEST_F(NdefMifare, AWriteCompletesAFormatThatStoppedBeforeMad2) {
  card = MifareClassic::classic_4k();
  give_away(card, {});
  // Puts sector 16 back to its factory trailer, as if formatting had stopped there, while the
  // first directory is complete.
  card.set_trailer(16, bytes("FF*6 FF0780 69 FF*6"));
  EXPECT_EQ(append(sample(1)), QOR_OK);
  EXPECT_EQ(formatted, 1);
}

TEST_F(NdefMifare, ReadsAndWritesOnlyItsOwnSectors) {
  give_away(card, {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  card.set_linear(32, counting(720));
  // Sectors 1, 2 and 5 are left, at 32, 80 and 224, and read as one area of 144 bytes. Sector 5 is
  // 192 bytes into what was written from 32 on.
  EXPECT_EQ(read_area(), counting(96) + slice(counting(720), 192, 48));
  EXPECT_EQ(std::ranges::count(firmware.calls, 0x14, &Call::code), 3);  // the MAD, and two runs

  // From 95, 50 bytes would end at 145, one past the area. The three bytes below cross from sector
  // 2 to sector 5, so they are split: one at 127 and two at 224.
  EXPECT_EQ(ndef_linear_write(handle, counting(50).data(), 95, 50), QOR_BUFFER_OVERFLOW);
  EXPECT_EQ(ndef_linear_write(handle, bytes("'abc'").data(), 95, 3), QOR_OK);
  EXPECT_THAT(linear_writes(), ElementsAre("127: 61", "224: 62 63"));
}

TEST_F(NdefMifare, EachCardIsReadByItsOwnDirectory) {
  card = MifareClassic::classic_4k();
  give_away(card, {39});
  // 720 bytes in sectors 1 to 15, 720 in 17 to 31 and 7 * 240 = 1680 in 32 to 38.
  EXPECT_EQ(read_area().size(), 3120U);
  EXPECT_EQ(slice(mad, 0, 32), card.linear(0, 32));
  // The library keeps the second directory at 48 and the version after it, at 96.
  EXPECT_EQ(slice(mad, 48, 49), card.linear(752, 48) + Data{2});

  // With version 1 the second directory no longer counts, so only the first 15 sectors are left,
  // and the version kept from the read before must be replaced.
  set_general_purpose_byte(0, 0xC1);
  EXPECT_EQ(read_area().size(), 720U);
  EXPECT_EQ(mad[96], 1);
  EXPECT_EQ(append(sample(720)), QOR_BUFFER_OVERFLOW);
}

TEST_F(NdefMifare, ErasesAroundAReservedArea) {
  give_away(card, {});
  card.set_linear(32, bytes("FD 00 02 03 B0 02 02 03 05 D1 01 01 EE EE 'Ta' FE"));
  const Data area = read_area();
  EXPECT_EQ(rewrite_ndef_tlv(handle, 1, card.type, area.data(), 720, QOR_NDEF_ERASE_ALL), QOR_OK);
  // The message TLV starts 7 bytes into the area, at 39. The control TLV reserves the two EE bytes
  // at 44 and 45, so the erase writes up to 43 and goes on at 46, over the rest of the old message
  // and its terminator.
  EXPECT_THAT(linear_writes(), ElementsAre("39: 03 00 FE 00 00", "46: 00 00 00"));
}

}  // namespace
}  // namespace qor::test
