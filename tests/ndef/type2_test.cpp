/*
 * These tests run the library against a simulated Type 2 tag and check the returned status, the
 * bytes left in memory, and the order in which they were written. Each test puts a tag on the
 * reader with present(), which also restarts the log behind linear_writes() and wrote(), then
 * calls format, append or erase. Offsets in that log count from the start of the data area, so
 * with a message TLV at 0, offset 1 is its length and 2 its first record header.
 */
#include <gmock/gmock.h>

#include "fixture.hpp"

namespace qor::test {
namespace {

using ::testing::ElementsAre;

class NdefType2 : public NdefTest {
 protected:
  // Compares the whole data area, not just the given start: resize() fills the rest of the
  // expectation with zeros, so a byte left over from an earlier, longer message fails the test.
  void expect_area(std::string_view start) {
    Data expected = bytes(start);
    expected.resize(tag.linear_size);
    EXPECT_EQ(hex(tag.linear(0, tag.linear_size)), hex(expected));
  }

  Type2Tag tag = Type2Tag::ntag216();
};

TEST_F(NdefType2, FormatsEachChip) {
  // Pages 3 to 5 after formatting. Page 3 is the capability container, whose third byte is the
  // data size divided by 8: 06 stands for 48 bytes, 12 for 144. The 01 03 that follows in most
  // rows is a lock control TLV with three bytes of value, and 03 00 FE is an empty message and the
  // terminator.
  const struct {
    const char* types;
    const char* pages;
  } cases[] = {
      {"01 02 06 0B 14", "E1 10 06 00 03 00 FE 00 00*4"},
      {"03 07", "E1 10 10 00 01 03 90 0A 34 03 00 FE"},
      {"04 05", "E1 10 12 00 01 03 A0 10 44 03 00 FE"},
      {"08 15", "E1 10 12 00 01 03 A0 0C 34 03 00 FE"},
      {"09", "E1 10 3E 00 01 03 88 08 66 03 00 FE"},
      {"0A 0D 0F", "E1 10 6D 00 01 03 E8 0E 66 03 00 FE"},
      {"0E", "E1 10 EA 00 01 03 F0 0F 77 03 00 FE"},
      {"10", "E1 10 6D 00 01 03 78 07 77 03 00 FE"},
  };
  for (const auto& row : cases) {
    for (const uint8_t type : bytes(row.types)) {
      SCOPED_TRACE(int{type});
      tag = Type2Tag{type, 48, 64};
      present(tag);
      EXPECT_EQ(format(), QOR_OK);
      EXPECT_EQ(slice(tag.memory, 12, 12), bytes(row.pages));
      EXPECT_EQ(firmware.calls[1].code, type >= 0x0D && type <= 0x10 ? 0x18 : 0x16);
    }
  }
  // 0C is in none of the rows above, although its neighbours 0B and 0D are.
  EXPECT_EQ(init_card_for_ndef(handle, 0x0C), QOR_NDEF_UNSUPPORTED_CARD_TYPE);
}

TEST_F(NdefType2, FormattingKeepsACapabilityContainerAndChecksItsWork) {
  // The size 12 is smaller than the 6D that formatting gives this chip, so the check below shows
  // that a container already there is kept, not recomputed.
  tag.set_pages(3, bytes("E1 10 12 00"));
  present(tag);
  EXPECT_EQ(format(), QOR_OK);
  EXPECT_EQ(tag.page(3), bytes("E1 10 12 00"));

  for (Type2Tag locked : {Type2Tag::ultralight(), Type2Tag::ntag213()}) {
    present(locked, "");
    firmware.intercept = [&](const Call& call) {
      if (is_write(call)) firmware.refuse(QOR_WRITING_ERROR);
      return is_write(call);
    };
    EXPECT_EQ(format(), QOR_NDEF_CARD_FORMAT_ERROR);
  }
}

TEST_F(NdefType2, FormattingNeverSpoilsTheOneTimePage) {
  tag.set_pages(3, bytes("E1 11 12 00"));
  present(tag);
  EXPECT_EQ(format(), QOR_OK);
  EXPECT_EQ(tag.page(3), bytes("E1 11 12 00"));

  // A later version, a ticket's counter, and a size that is not this chip's.
  for (const char* page : {"E1 20 6D 00", "E1 12 6D 00", "FF 00 00 00", "00 00 80 00"}) {
    SCOPED_TRACE(page);
    tag.set_pages(3, bytes(page));
    present(tag);
    EXPECT_EQ(format(), QOR_NDEF_CARD_FORMAT_ERROR);
    EXPECT_EQ(append(sample(1)), QOR_NDEF_CARD_FORMAT_ERROR);
    EXPECT_FALSE(wrote());
  }

  tag.set_pages(3, bytes("E1 00 00 00"));  // what an interrupted format may leave
  // E1 00 00 00 lacks only bits that can still be set, so formatting can finish the job.
  EXPECT_EQ(format(), QOR_OK);
  EXPECT_EQ(tag.page(3), bytes("E1 10 6D 00"));
}

TEST_F(NdefType2, ABlankTagIsFormattedOnlyForARecordThatFits) {
  tag = Type2Tag::ultralight();
  present(tag);
  EXPECT_EQ(erase_all(), QOR_NDEF_MESSAGE_NOT_FOUND);
  // The area has 48 bytes. A payload of 43 needs 2 bytes of TLV header, 4 of record header and 43
  // of payload, 49 in all. The refusal must come before formatting, or the tag would be changed
  // for nothing.
  EXPECT_EQ(append(sample(43)), QOR_BUFFER_OVERFLOW);
  EXPECT_EQ(append(sample(10'001)), QOR_BUFFER_OVERFLOW);
  EXPECT_FALSE(wrote());
  EXPECT_EQ(formatted, 0);

  EXPECT_EQ(append(sample("'x' 00*41")), QOR_OK);
  EXPECT_EQ(formatted, 1);
  expect_area("03 2E D1 01 2A 'Tx'");  // full to its last byte, so without a terminator
}

TEST_F(NdefType2, WritesInAnOrderThatAPulledTagSurvives) {
  present(tag, "03 05 D1 01 01 'Ta' FE");
  // The old record fills offsets 2 to 6. Its message end flag is cleared first (D1 to 91), then
  // the new record and terminator go to 7, and the length rises from 05 to 0A last. Until that
  // write, a reader still sees a message of the old length.
  EXPECT_EQ(append(sample("'b'")), QOR_OK);
  EXPECT_EQ(formatted, 0);
  EXPECT_THAT(linear_writes(), ElementsAre("2: 91", "7: 51 01 01 54 62 FE", "1: 0A"));

  present(tag);
  EXPECT_EQ(erase_last(), QOR_OK);
  // The new last record is closed and the length written before the old one is cleared, which
  // inside the old length would read as a record.
  EXPECT_THAT(linear_writes(), ElementsAre("2: D1", "1: 05", "7: FE 00 00 00 00 00"));
  EXPECT_EQ(erase_last(), QOR_OK);
  expect_area("03 00 FE");

  present(tag);
  EXPECT_EQ(erase_all(), QOR_OK);
  EXPECT_EQ(erase_last(), QOR_NDEF_MESSAGE_NOT_FOUND);
  EXPECT_EQ(append(sample(1), 2), QOR_NDEF_MESSAGE_NOT_FOUND);
  EXPECT_FALSE(wrote());
}

TEST_F(NdefType2, ARemovedRecordLeftBehindTheMessageStartsNoTlv) {
  // Another writer's last record, without ME: once the new length leaves it behind the message,
  // its header 03 would start a message TLV of one empty record.
  for (std::size_t lost = 0;; ++lost) {
    SCOPED_TRACE(lost);
    present(tag, "03 11 91 01 01 'Ta' 03 06 00000000 0000 'Tbcd' FE");
    std::size_t writes = 0;
    firmware.intercept = [&](const Call& call) {
      if (is_write(call) && writes++ == lost) firmware.remove_card();
      return false;
    };
    const QOR_STATUS status = erase_last();
    firmware.intercept = nullptr;
    present(tag);
    ASSERT_EQ(count(), QOR_OK);
    EXPECT_EQ(counts[0], 1);  // messages
    if (status == QOR_OK) break;
  }
  expect_area("03 05 D1 01 01 'Ta' FE");
}

TEST_F(NdefType2, TheLengthFieldGrowsAndShrinks) {
  // The record takes 4 + 246 = 250 bytes (FA). An empty record adds 4 and gives 254 (FE), the
  // largest length that fits in one byte; one more byte needs the form FF 00FF, which moves the
  // message from offset 2 to 4.
  present(tag, "03 FA D1 01 F6 'T' 77*246 FE");
  EXPECT_EQ(append(sample(0)), QOR_OK);
  expect_area("03 FE 91 01 F6 'T' 77*246 51 01 00 'T' FE");
  EXPECT_EQ(erase_last(), QOR_OK);
  present(tag);
  EXPECT_EQ(append(sample(1)), QOR_OK);
  expect_area("03 FF 00FF 91 01 F6 'T' 77*246 51 01 01 'T' 01 FE");
  // Emptied before it moves, and given its length once it is whole again.
  EXPECT_THAT(linear_writes(),
              ElementsAre("1: 00", "2: 91", "4: " + hex(bytes("91 01 F6 'T' 77*180")),
                          "188: " + hex(bytes("77*66")), "254: 51 01 01 54 01 FE", "1: FF 00 FF"));
  present(tag);
  EXPECT_EQ(erase_last(), QOR_OK);
  expect_area("03 FA D1 01 F6 'T' 77*246 FE");
  // Closed, emptied before it moves back, cleared behind, and given its length.
  EXPECT_THAT(linear_writes(),
              ElementsAre("4: D1", "1: 00 00 00", "2: " + hex(bytes("D1 01 F6 'T' 77*180")),
                          "186: " + hex(bytes("77*66")), "252: FE 00 00 00 00 00 00 00", "1: FA"));

  // Another writer's long form of a short length.
  present(tag, "03 FF 0005 D1 01 01 'Ta' FE");
  // The three-byte length stays as it is, since going back to one byte would mean moving the
  // message.
  EXPECT_EQ(append(sample("'b'")), QOR_OK);
  expect_area("03 FF 000A 91 01 01 'Ta' 51 01 01 'Tb' FE");
  EXPECT_EQ(erase_all(), QOR_OK);
  expect_area("03 00 FE");
}

TEST_F(NdefType2, WhatFollowsAMessageIsKept) {
  present(tag, "03 0A 91 01 01 'Ta' 51 01 01 'Tb'  03 05 D1 01 01 'Tc' FE");
  // The second message starts right behind the first, so even a record of 4 bytes has no room.
  // Erasing a record later leaves five 00 bytes, which are null TLVs, and the second message stays
  // where it is.
  EXPECT_EQ(append(sample(0)), QOR_BUFFER_OVERFLOW);
  EXPECT_FALSE(wrote());
  EXPECT_EQ(erase_last(), QOR_OK);
  EXPECT_EQ(append(sample("'d'"), 2), QOR_OK);
  expect_area("03 05 D1 01 01 'Ta' 00*5  03 0A 91 01 01 'Tc' 51 01 01 'Td' FE");
  // The gap has 5 bytes: a payload of 2 needs 6, a payload of 1 fits exactly.
  EXPECT_EQ(append(sample(2)), QOR_BUFFER_OVERFLOW);
  EXPECT_EQ(append(sample("'e'")), QOR_OK);
  expect_area("03 0A 91 01 01 'Ta' 51 01 01 'Te'  03 0A 91 01 01 'Tc' 51 01 01 'Td' FE");
}

TEST_F(NdefType2, OldBytesBehindTheTerminatorStayOutOfTheStream) {
  present(tag, "03 00 00 00 FE 03*8");
  // The new message covers the null TLVs, the old terminator and three of the stale 03 bytes.
  // Without a new FE behind it, the remaining five would be read as message TLVs.
  EXPECT_EQ(append(sample("'a'")), QOR_OK);
  expect_area("03 05 D1 01 01 'Ta' FE 03*5");
}

TEST_F(NdefType2, ARecordOfNoBytesChangesNothing) {
  present(tag, "03 05 D1 01 01 'Ta' FE");
  EXPECT_EQ(append({0}), QOR_OK);
  EXPECT_EQ(append({7, {'T'}, {}, {1}}), QOR_OK);
  EXPECT_FALSE(wrote());
}

TEST_F(NdefType2, ErasesInAnAreaThatTheCallerRead) {
  present(tag, "03 0A 91 01 01 'Ta' 51 01 01 'Tb' FE");
  ASSERT_EQ(count(), QOR_OK);
  Data area(QOR_NDEF_AREA_SIZE);
  uint16_t length = 0;
  EXPECT_EQ(read_card_data(handle, tag.type, area.data(), &length, 10'001), QOR_BUFFER_OVERFLOW);
  ASSERT_EQ(read_card_data(handle, tag.type, area.data(), &length, 48), QOR_OK);
  EXPECT_EQ(length, 48);
  EXPECT_EQ(rewrite_ndef_tlv(handle, 1, tag.type, area.data(), length, 2), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(rewrite_ndef_tlv(handle, 1, tag.type, area.data(), length, 0), QOR_OK);
  EXPECT_EQ(records(), Records{sample("'a'")});
}

}  // namespace
}  // namespace qor::test
