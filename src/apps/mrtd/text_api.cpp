/*
 * Fits the MRZ, JSON and Base64 functions to C-style arguments: nullable pointers, caller-sized
 * buffers and heap text that can grow.
 */
#include "apps/mrtd/text_api.hpp"

#include <cstdlib>
#include <utility>

#include "apps/mrtd/mrz_text.hpp"
#include "base/base64.hpp"
#include "base/heap.hpp"
#include "base/text.hpp"

namespace qor::mrtd::api {

// The format number and the error share one return value, so the caller tells them apart by
// number.
uint32_t format_code(std::string_view mrz) {
  const auto format = detect_format(mrz);
  return format ? static_cast<uint32_t>(*format) : format.error();
}

Result<bool> check_digit(std::string_view text, uint8_t& digit) {
  QOR_TRY(computed, mrtd::check_digit(text));
  digit = computed;
  return true;
}

Status mrz_text(char*& text, std::optional<std::string_view> separator, Format format,
                std::string_view mrz) {
  // Cleared first, so an exception while the text is made leaves null and not the caller's old
  // pointer.
  text = nullptr;
  text = heap_copy(describe_mrz(format, mrz, separator_or_default(separator)));
  return {};
}

Result<std::string> document_json(std::string_view mrz, std::optional<std::string_view> base64,
                                  int32_t image_type, size_t capacity) {
  if (!base64) return mrtd::document_json(mrz, std::nullopt, capacity);
  return mrtd::document_json(mrz, EncodedImage{*base64, image_type}, capacity);
}

void to_blanks(char* text, bool trim) {
  if (!text) return;
  const std::string blanked = fillers_to_blanks(text);
  // Writes back in place, which relies on fillers_to_blanks() returning no more characters than it
  // was given.
  copy_text(trim ? trim_blanks(blanked) : blanked, {text, blanked.size() + 1});
}

size_t escape(std::span<char> escaped, std::string_view text) {
  std::string kept;
  for (const char character : text) {
    const auto letter = escape_letter(character);
    const std::string piece = letter ? std::string{'\\', *letter} : std::string{character};
    // Keeps one byte for the terminator and never splits an escape pair. With 4 bytes and 2
    // characters kept, a plain character still fits (3 < 4), but a pair ends the loop (4 >= 4).
    if (kept.size() + piece.size() >= escaped.size()) break;
    kept += piece;
  }
  copy_text(kept, escaped);
  return kept.size();
}

Status encode_image(ByteView image, std::span<char> text, uint64_t& length) {
  const std::string base64 = to_base64(image);
  if (!image.data() || base64.size() >= text.size()) return fail(QOR_PARAMETERS_ERROR);
  copy_text(base64, text);
  length = base64.size();
  return {};
}

Status grow(char*& text, size_t size, size_t extra) {
  // realloc() would take a size of 0 as a release.
  const size_t total = std::max<size_t>(size + extra, 1);
  // The sum may wrap, but it is used only after this test has ruled that out. A failed realloc()
  // leaves the old block allocated, so it is released below and the caller's pointer cleared.
  void* const grown = extra <= SIZE_MAX - size ? std::realloc(text, total) : nullptr;
  if (!grown) {
    heap_free(std::exchange(text, nullptr));
    return fail(QOR_NO_MEMORY_ERROR);
  }
  text = static_cast<char*>(grown);
  return {};
}

Status append_line(char*& text, int& state, std::string_view line) {
  if (!text) state = 0;
  // The new line overwrites the old terminator: "ab" plus "cde" starts at 2 and grows to 2 + 4 = 6
  // bytes.
  const size_t start = text ? std::strlen(text) : 0;
  QOR_CHECK(grow(text, start, line.size() + 1));
  copy_text(line, {text + start, line.size() + 1});
  return {};
}

}  // namespace qor::mrtd::api
