// The small conversions that the C API offers.
#pragma once

#include <ctime>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::helpers_api {

// Major, minor and build in bits 0-7, 8-15 and 16-31.
uint32_t version_number();
const char* version_text();

void text_without_zeros(ByteView bytes, std::span<char> text);
void append_text(std::string_view text, ByteSpan bytes, uint32_t& length);
const uint8_t* hex_with_colons(ByteView bytes, std::span<char> text);
int parse_local_time(const char* text, const char* pattern, std::time_t& seconds);

Status keep_test_buffer(ByteView bytes);

}  // namespace qor::helpers_api
