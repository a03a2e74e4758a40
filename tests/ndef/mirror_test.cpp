/*
 * Checks that appending a record can also set a Type 2 chip to mirror its UID, counter or tamper
 * message into the payload. Each test gives the tag known configuration pages, appends through
 * append_mirrored(), and compares those pages or the status. The position is counted from the
 * start of the payload, and the library has to turn it into a page and a byte of the tag.
 */
#include "fixture.hpp"

namespace qor::test {
namespace {

class NdefMirror : public NdefTest {
 protected:
  void present_chip(uint8_t type, std::size_t page, std::string_view area = "03 00 FE") {
    tag = Type2Tag{type, 48, 1024};
    // Bits are set in the first byte and the third is 09, so a field that should be cleared or
    // replaced shows. The pages go in before present(), which empties the call log.
    tag.set_pages(page, bytes("FF 00 09 FF 80 05 00 00"));
    present(tag, area);
  }

  // `mirrors` has a letter for each one that is wanted: UID, counter and tamper message.
  QOR_STATUS append_mirrored(std::string_view mirrors, uint16_t position, uint32_t size = 30) {
    const uint8_t tnf = 1, type = 'T', type_size = 1, id_size = 0;
    const auto wants = [&](char letter) {
      // Not zero, but with a low byte of 0, so a flag cut to a byte would be lost.
      return mirrors.find(letter) != mirrors.npos ? 256U : 0U;
    };
    if (!wants('T')) {
      // These calls take no handle, so they work on the library's default one.
      return write_ndef_record_mirroring(1, &tnf, &type, &type_size, nullptr, &id_size,
                                         counting(size, 1).data(), &size, &formatted, wants('U'),
                                         wants('C'), position);
    }
    return write_ndef_record_mirroring_tt(1, &tnf, &type, &type_size, nullptr, &id_size,
                                          counting(size, 1).data(), &size, &formatted, wants('U'),
                                          wants('C'), 1, position);
  }

  Type2Tag tag = Type2Tag::ntag213();
};

TEST_F(NdefMirror, SetsTheConfigurationOfEachChip) {
  // The payload starts at byte 22 of the tag.
  const struct {
    uint8_t type;
    std::size_t page;
    const char* mirrors;
    uint16_t position;
    // For type 08 with position 7, the mirror starts at byte 22 + 7 = 29, which is page 7, byte 1.
    // The first byte becomes 5F, with 01 for the UID in its top two bits and 01 for the byte in
    // the next two; the third becomes 07.
    const char* pages;
  } cases[] = {
      {0x06, 16, "U", 6, "CF 00 07 FF 80 05 00 00"},
      {0x07, 37, "U", 1, "FF 00 05 FF 80 05 00 00"},
      {0x08, 41, "U", 7, "5F 00 07 FF 80 05 00 00"},
      {0x09, 131, "C", 0, "AF 00 05 FF 90 05 00 00"},
      {0x0A, 227, "UC", 6, "CF 00 07 FF 90 05 00 00"},
      {0x15, 41, "U", 0, "37 00 05 FF 80 05 00 00"},
      {0x15, 41, "CT", 3, "CF 02 06 FF 90 05 00 00"},
      {0x06, 16, "", 6, "CF 00 00 FF 80 05 00 00"},
      {0x08, 41, "", 6, "0F 00 00 FF 80 05 00 00"},
      {0x01, 41, "", 6, "FF 00 09 FF 80 05 00 00"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::to_string(row.type) + row.mirrors);
    present_chip(row.type, row.page);
    EXPECT_EQ(append_mirrored(row.mirrors, row.position), QOR_OK);
    EXPECT_EQ(hex(slice(tag.memory, 4 * row.page, 8)), row.pages);
    EXPECT_EQ(records(), Records{sample(30)});
  }
}

TEST_F(NdefMirror, ThePositionFollowsTheRecordPastAReservedArea) {
  present_chip(0x08, 41, "FD 00 02 03 70 04 02 03 00 FE");  // bytes 28 to 31 of the tag
  EXPECT_EQ(append_mirrored("U", 1), QOR_OK);
  // The control TLV puts the message at byte 23. Its type lands at 32, after the reserved bytes,
  // and its payload at 33, so position 1 is byte 34: page 8, byte 2.
  EXPECT_EQ(tag.page(41), bytes("6F 00 08 FF"));
  EXPECT_EQ(tag.memory[4 * 8 + 2], sample(30).payload[1]);
}

TEST_F(NdefMirror, ARefusalLeavesTheTagAlone) {
  const struct {
    uint8_t type;
    const char* mirrors;
    // The area has 48 bytes, and a payload of 43 needs 2 + 4 + 43 = 49. A payload of 6 ends where
    // position 6 would start the UID.
    uint32_t size;
    QOR_STATUS status;
  } cases[] = {
      {0x06, "C", 30, QOR_UNSUPPORTED_CARD_TYPE}, {0x08, "T", 30, QOR_UNSUPPORTED_CARD_TYPE},
      {0x14, "U", 30, QOR_UNSUPPORTED_CARD_TYPE}, {0x08, "U", 6, QOR_PARAMETERS_ERROR},
      {0x08, "U", 43, QOR_BUFFER_OVERFLOW},       {0x08, "", 43, QOR_BUFFER_OVERFLOW},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::to_string(row.type) + row.mirrors);
    present_chip(row.type, 41);
    EXPECT_EQ(append_mirrored(row.mirrors, 6, row.size), row.status);
    EXPECT_FALSE(wrote());
  }
}

TEST_F(NdefMirror, ACounterThatCannotBeEnabledIsReported) {
  present_chip(0x08, 41);
  firmware.intercept = [&](const Call& call) {
    // Page 42 is the second of the two configuration pages. Returning false leaves the other calls
    // to the card model.
    const bool is_access_page = call.code == 0x17 && call.block[0] == 42;
    if (is_access_page) firmware.refuse(QOR_WRITING_ERROR);
    return is_access_page;
  };
  EXPECT_EQ(append_mirrored("C", 0), QOR_WRITING_ERROR);
}

}  // namespace
}  // namespace qor::test
