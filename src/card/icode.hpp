// Passwords and protection of ICODE and other ISO/IEC 15693 tags.
#pragma once

#include "core/reader.hpp"

namespace qor {

enum class TagAuth : uint8_t { None = 0, ReaderPasswords = 1, GivenPasswords = 0x61 };

// Both halves always travel; TagAuth tells the reader which one counts.
struct TagPassword {
  ByteView bytes;  // four, or none
  uint8_t index = 0;
};

struct TagPasswords {
  TagAuth auth;
  TagPassword first;
  TagPassword second;
};

constexpr TagPasswords given_passwords(ByteView first, ByteView second) {
  return {TagAuth::GivenPasswords, {first}, {second}};
}

constexpr TagPasswords reader_passwords(uint8_t first, uint8_t second) {
  return {TagAuth::ReaderPasswords, {{}, first}, {{}, second}};
}

// The protection status byte of the PROTECT PAGE command.
constexpr uint8_t page_protection(bool read_low, bool write_low, bool read_high, bool write_high) {
  return low_byte((read_low ? 0x01 : 0) | (write_low ? 0x02 : 0) | (read_high ? 0x10 : 0) |
                  (write_high ? 0x20 : 0));
}

// The first password is the current one, the second the new one.
Status write_tag_password(Reader& reader, uint8_t identifier, const TagPasswords& passwords);
Status protect_tag_page(Reader& reader, const TagPasswords& passwords, uint8_t page,
                        uint8_t protection);
Status lock_tag_block(Reader& reader, const TagPasswords& passwords, uint8_t block);

// A byte for each block that the reader reports on, `count` at most.
Result<Bytes> read_block_security(Reader& reader, uint8_t first_block, uint8_t count);

}  // namespace qor
