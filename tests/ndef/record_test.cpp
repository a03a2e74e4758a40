/*
 * Checks the encoding of one NDEF record from a struct of lengths and pointers, with and without
 * the output of the payload's offset.
 */
#include <qor/lowlevel/ndef_record.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

TEST(NdefRecord, TheHeaderChoosesTheForm) {
  const Data type = bytes("'Tx'"), id = bytes("'id'"), payload = bytes("01 02 03");
  const struct {
    uint8_t header;
    const char* encoded;
    // With the long length and an id, 1 + 1 + 4 + 1 + 2 + 2 = 11 bytes come before the payload.
    // TNF 5 and 6 drop the type although one is given, and 0 and 7 give no bytes at all.
    uint32_t payload_offset;
  } cases[] = {
      {0xD1, "D1 02 03 'Tx' 010203", 5},
      {0xD9, "D9 02 03 02 'Tx' 'id' 010203", 8},
      {0xC4, "C4 02 00000003 'Tx' 010203", 8},
      {0x2A, "2A 02 00000003 02 'Tx' 'id' 010203", 11},
      {0xD5, "D5 00 03 010203", 3},
      {0x4E, "4E 00 00000003 02 'id' 010203", 9},
      {0xD0, "", 0},
      {0xD7, "", 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(int{row.header});
    const ndef_record record{row.header, 2, 3, 2, type.data(), id.data(), payload.data()};
    Data plain(QOR_NDEF_RECORD_ROOM(record)), mirroring(plain);
    uint32_t size = 99, offset = 99;
    ndef_record_to_byte_array(plain.data(), &size, record);
    EXPECT_EQ(slice(plain, 0, size), bytes(row.encoded));
    // The header byte is stored even where the size is 0.
    EXPECT_EQ(plain[0], row.header);
    ndef_record_to_byte_array_mirroring(mirroring.data(), &size, &offset, 0, record);
    // Compares the whole buffers, so a difference past the encoded size shows too.
    EXPECT_EQ(mirroring, plain);
    EXPECT_EQ(offset, row.payload_offset);
  }
}

TEST(NdefRecord, AMissingFieldGivesNoBytes) {
  uint8_t out[16];
  uint32_t size = 99;
  ndef_record_to_byte_array(out, &size, {0xD1, 1, 3, 0, nullptr, nullptr, nullptr});
  EXPECT_EQ(size, 0U);
}

}  // namespace
}  // namespace qor::test
