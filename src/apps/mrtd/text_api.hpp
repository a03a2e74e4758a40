// The text functions of the C API whose arguments need more than forwarding.
#pragma once

#include <span>

#include "apps/mrtd/json.hpp"

namespace qor::mrtd::api {

// Characters that come with a length instead of a terminator.
inline std::string_view chars(std::span<const char> text) { return {text.data(), text.size()}; }

uint32_t format_code(std::string_view mrz);
Result<bool> check_digit(std::string_view text, uint8_t& digit);
Status mrz_text(char*& text, std::optional<std::string_view> separator, Format format,
                std::string_view mrz);
Result<std::string> document_json(std::string_view mrz, std::optional<std::string_view> base64,
                                  int32_t image_type, size_t capacity);

void to_blanks(char* text, bool trim);
size_t escape(std::span<char> escaped, std::string_view text);
Status encode_image(ByteView image, std::span<char> text, uint64_t& length);

// Both release the text when they fail.
Status grow(char*& text, size_t size, size_t extra);
Status append_line(char*& text, int& state, std::string_view line);

}  // namespace qor::mrtd::api
