// The small helpers of <qor/lowlevel/der.h>. The library itself has no use for them.
#pragma once

#include <bit>
#include <cstdio>

#include "base/bytes.hpp"

namespace qor::der {

bool decode_length(const uint8_t* field, uint8_t& field_size, uint32_t& length);

const uint8_t* point_to_text(ByteView data, std::string_view text);
uint32_t find_text(ByteView data, std::string_view text);

size_t size_of_file(std::FILE* file);
void to_upper(char* text, int max_length);

}  // namespace qor::der
