/*
 * Implements small standalone helpers for length fields, text searches, file sizes and upper case,
 * which share no state.
 */
#include "apps/crypto/helpers_api.hpp"

#include "base/ascii.hpp"

namespace qor::der {

bool decode_length(const uint8_t* field, uint8_t& field_size, uint32_t& length) {
  constexpr uint8_t kLongForm = 0x80;
  field_size = 0;
  length = 0;
  // The first byte may be at most 0x84, as `length` holds four bytes. 82 01 00 gives a field size
  // of 3 and a length of 256.
  if (!field || *field > kLongForm + sizeof length) return false;
  const size_t following = *field > kLongForm ? *field - kLongForm : 0;
  field_size = low_byte(1 + following);
  length = following == 0 ? *field : big_endian({field + 1, following});
  return true;
}

const uint8_t* point_to_text(ByteView data, std::string_view text) {
  const size_t position = as_text(data).find(text);
  // An empty text would be found at position 0, so it is ruled out explicitly.
  return text.empty() || position == std::string_view::npos ? nullptr : &data[position];
}

uint32_t find_text(ByteView data, std::string_view text) {
  const uint8_t* const match = point_to_text(data, text);
  return match ? static_cast<uint32_t>(match - data.data()) : UINT32_MAX;
}

size_t size_of_file(std::FILE* file) {
  if (!file || std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(file);
  std::rewind(file);
  // ftell() gives -1 on failure, which becomes 0.
  return std::max(size, 0L);
}

void to_upper(char* text, int max_length) {
  for (int i = 0; text && i < max_length && text[i] != '\0'; ++i) {
    text[i] = ascii::to_upper(text[i]);
  }
}

}  // namespace qor::der
