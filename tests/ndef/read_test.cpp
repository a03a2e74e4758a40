/*
 * Checks how stored NDEF bytes are found, split into records and counted on a Type 2 tag. Each
 * test writes an area of TLVs to the tag, then reads it through the helpers of the fixture and
 * compares whole records, counts or statuses. Malformed areas and other kinds of card must be
 * refused without a write. Reads may be served from a short-lived cache, while a count goes to the
 * card.
 */
#include "fixture.hpp"

namespace qor::test {
namespace {

class NdefRead : public NdefTest {
 protected:
  Type2Tag tag = Type2Tag::ntag213();
};

TEST_F(NdefRead, GivesEachFormOfRecord) {
  const struct {
    const char* stored;
    Record record;
  } cases[] = {
      {"D1 01 05 'U' 04 'a.io'", {1, {'U'}, {}, bytes("'https://a.io'")}},
      {"D1 01 02 'U' 23 'x'", {1, {'U'}, {}, bytes("'urn:nfc:x'")}},
      {"D1 01 02 'U' 00 'x'", {1, {'U'}, {}, bytes("'x'")}},
      {"D1 01 02 'U' 24 'x'", {1, {'U'}, {}, bytes("'x'")}},
      {"D1 01 00 'U'", {1, {'U'}}},
      {"D1 02 02 'Ux' 04 'x'", {1, bytes("'Ux'"), {}, bytes("04 'x'")}},
      {"CA 01 00000002 03 't' 'abc' 0102", {2, {'t'}, bytes("'abc'"), {1, 2}}},
      {"DD 00 02 01 'i' 0102", {5, {}, {'i'}, {1, 2}}},
      {"C6 00 00000001 07", {6, {}, {}, {7}}},
      {"D0 00 00", {0}},
      {"D7 01 01 't' 01", {7}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stored);
    const Data size{static_cast<uint8_t>(bytes(row.stored).size())};
    // A Lock Control TLV and a NULL TLV come first and have to be stepped over.
    present(tag, "01 03 A0 0C 34 00 03 " + hex(size) + " " + row.stored + " FE");
    EXPECT_EQ(records(), Records{row.record});
  }
}

TEST_F(NdefRead, NumbersStayWithinTheirMessage) {
  present(tag,
          "03 0A 91 01 01 'Ta' 51 01 01 'Tb'  FD 02 03 05  03 00  03 FF 0005 D1 01 01 'Tc'"
          "  FE 03 05 D1 01 01 'Td'");
  ASSERT_EQ(count(), QOR_OK);
  // Three messages, three records and one empty message, then each message with its records. The
  // 03 05 inside the FD TLV is its value and not a message, and what follows the terminator is not
  // counted.
  EXPECT_EQ(counts, bytes("03 03 01  01 02  02 00  03 01"));
  EXPECT_EQ(records(1), (Records{sample("'a'"), sample("'b'")}));
  EXPECT_EQ(records(3), Records{sample("'c'")});
  // Both numbers start at 1. An empty message has a number but no record to give.
  for (const auto& [message, record] :
       {std::pair<uint8_t, uint8_t>{0, 1}, {1, 0}, {1, 3}, {2, 0}, {2, 1}, {4, 1}}) {
    EXPECT_EQ(read(message, record), QOR_NDEF_MESSAGE_NOT_FOUND) << +message << ", " << +record;
  }
}

TEST_F(NdefRead, StepsOverTheReservedArea) {
  // Page 7 of four bytes, byte 3: position 15 of the area, and 4 bytes long.
  present(tag, "01 03 A0 0C 34 02 03 73 04 02 03 07 D1 01 03 EE*4 'Tabc' 03 05 D1 01 01 'Td' FE");
  // The length 07 leaves out the four reserved bytes in the middle of the record, which must not
  // turn up in the payload either.
  EXPECT_EQ(records(1), Records{sample("'abc'")});
  EXPECT_EQ(records(2), Records{sample("'d'")});
}

// Too short to say where an area is, so none is left out. In the last one, were the byte after the
// value (the message TLV's tag) taken for the page size, the area would lie over the record.
TEST_F(NdefRead, AMemoryControlTlvWithoutAllItsFieldsReservesNothing) {
  for (const char* memory_control : {"02 00", "02 01 34", "02 02 34 04"}) {
    SCOPED_TRACE(memory_control);
    present(tag, "01 03 A0 0C 34 " + std::string{memory_control} + " 03 05 D1 01 01 'Ta' FE");
    EXPECT_EQ(records(), Records{sample("'a'")});
  }
}

TEST_F(NdefRead, LengthsMustAddUp) {
  // Each area has one length that leads outside what holds it. 8F is 143, which with its two
  // header bytes is one more than the 144 of the area. 00010001 would look right if it were cut to
  // 16 bits, because the low half is 1. The last area ends on a message tag with no length after
  // it.
  for (const char* area :
       {"03 8F D1 01 01 'Ta'", "03 FF FFFF D1 01 01 'Ta'", "01 FE 00 03 00 FE",
        "03 05 D1 01 02 'Tab' FE", "03 08 C1 01 00010001 'Ta' FE", "03 02 D1 01 FE", "00*143 03"}) {
    SCOPED_TRACE(area);
    present(tag, area);
    EXPECT_EQ(count(), QOR_WRONG_NDEF_CARD_FORMAT);
    EXPECT_EQ(read(1, 1), QOR_WRONG_NDEF_CARD_FORMAT);
    EXPECT_EQ(append(sample(1)), QOR_WRONG_NDEF_CARD_FORMAT);
    EXPECT_EQ(erase_last(), QOR_WRONG_NDEF_CARD_FORMAT);
    EXPECT_FALSE(wrote());
  }
}

TEST_F(NdefRead, CountsStopAt255) {
  Type2Tag large = Type2Tag::ntag216();
  std::string empty_records;
  for (int i = 0; i < 260; ++i) empty_records += " 10 00 00";
  present(large, "03 FF 030C" + empty_records);
  ASSERT_EQ(count(), QOR_OK);
  // The message has 030C = 780 bytes, or 260 records of 3. Both counts stop at FF, where a wrapped
  // byte would show 4.
  EXPECT_EQ(counts, bytes("01 FF 00  01 FF"));
}

TEST_F(NdefRead, ReusesACardReadForTwoSeconds) {
  present(tag, "03 05 D1 01 01 'Ta' FE");
  ASSERT_EQ(read(1, 1), QOR_OK);
  tag.set_linear(6, bytes("'b'"));
  pause(1000ms);
  EXPECT_EQ(records(), Records{sample("'a'")});
  // This makes 2001 ms since the card was read but only 1001 since the cache was last used, so
  // using the cache must not extend its life.
  pause(1001ms);
  EXPECT_EQ(records(), Records{sample("'b'")});

  tag.set_linear(6, bytes("'c'"));
  // A count reads the card even while the cache is fresh, and leaves what it read for later reads.
  ASSERT_EQ(count(), QOR_OK);
  firmware.remove_card();
  EXPECT_EQ(records(), Records{sample("'c'")});
  // The failed count also discards the cache, so the read after it cannot give the old record.
  EXPECT_EQ(count(), QOR_NO_CARD);
  EXPECT_EQ(read(1, 1), QOR_NO_CARD);
}

TEST_F(NdefRead, ChecksTheCapabilityContainer) {
  present(tag, "FE");
  for (const auto& [page, size] : {std::pair{"E1 11 12 00", 144},
                                   {"E1 10 06 0F", 48},
                                   {"E1 12 12 00", 0},
                                   {"E1 20 12 00", 0},
                                   {"00 10 12 00", 0}}) {
    // Replaces the capability container that present() wrote. Its size byte counts units of 8, so
    // 12 gives 144 and 06 gives 48. Minor version 1 and a read-only tag are accepted; minor
    // version 2, major version 2 and a wrong first byte are not, and set the size to 0.
    tag.set_pages(3, bytes(page));
    uint16_t stated = 9;
    EXPECT_EQ(get_ndef_area_size(handle, tag.type, &stated),
              size != 0 ? QOR_OK : QOR_WRONG_NDEF_CARD_FORMAT);
    EXPECT_EQ(stated, size) << page;
  }
}

TEST_F(NdefRead, OtherCardsAreLeftAlone) {
  for (const uint8_t type : bytes("00 13 19 20 28")) {
    SCOPED_TRACE(int{type});
    tag.type = type;
    present(tag, "03 05 D1 01 01 'Ta' FE");
    for (const QOR_STATUS status :
         {count(), read(1, 1), append(sample(1)), erase_last(), erase_all(), format(),
          rewrite_ndef_tlv(handle, 1, type, tag.linear(0, 8).data(), 8, 1)}) {
      EXPECT_EQ(status, QOR_NDEF_UNSUPPORTED_CARD_TYPE);
    }
    // The calls all have the code of the first one, so the refusal comes before any other kind of
    // exchange with the card.
    for (const Call& call : firmware.calls) EXPECT_EQ(call.code, firmware.calls[0].code);
  }
}

TEST(NdefParseCc, GivesTheFieldsOrZeros) {
  const auto parse = [](const char* page) {
    // The outputs start at 9, so a field that is not set shows. On a wrong first byte all of them
    // must become 0.
    uint8_t major = 9, minor = 9;
    uint32_t size = 9, readable = 9, writable = 9;
    const QOR_STATUS status =
        NDEF_ParseCC(bytes(page).data(), &major, &minor, &size, &readable, &writable);
    return std::vector<uint32_t>{status, major, minor, size, readable, writable};
  };
  EXPECT_EQ(parse("E1 10 6D 00"), (std::vector<uint32_t>{0, 1, 0, 872, 1, 1}));
  EXPECT_EQ(parse("E1 23 06 0F"), (std::vector<uint32_t>{0, 2, 3, 48, 1, 0}));
  EXPECT_EQ(parse("E2 10 6D 00"), (std::vector<uint32_t>{0x80, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace qor::test
