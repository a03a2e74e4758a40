/*
 * Builds the JSON text that describes a document from its machine-readable zone, with an optional
 * face image. Writer collects the members, escapes keys and values through json_string(), and
 * tests the size once, in finish(). document_json() gives a closed object, holder_json() a run of
 * members without braces, and json_with_flags() reopens a closed object to add two booleans.
 */
#include "apps/mrtd/json.hpp"

#include <qor/mrz.h>

#include "apps/mrtd/mrz_text.hpp"
#include "base/text.hpp"

namespace qor::mrtd {
namespace {

// The result is ASCII: other bytes need not be UTF-8, so each is taken as a code point.
std::string json_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    const auto byte = static_cast<uint8_t>(character);
    if (const auto letter = escape_letter(character)) {
      quoted += {'\\', *letter};
    } else if (byte < ' ' || byte > '~') {
      quoted += format("\\u%04X", byte);
    } else {
      quoted += character;
    }
  }
  return quoted + '"';
}

class Writer {
 public:
  explicit Writer(size_t capacity) : capacity_(capacity) {}

  void put(std::string_view piece) { text_ += piece; }

  void member(std::string_view key, std::string_view value) {
    // A member ends in a quote, so a final brace can only be the opening one.
    if (!text_.ends_with('{')) put(",");
    put(json_string(key) + ':' + json_string(value));
  }

  // There has to be room for the field at its full width, however much of it is filler.
  void member(const Field& field) {
    longest_ = std::max(longest_, text_.size() + field.width);
    member(field.key, field.trimmed);
  }

  void holder(Format format, std::string_view mrz) {
    for (const Field& field : holder_fields(format, mrz)) member(field);
  }

  Result<std::string> finish() {
    // The terminator takes one byte, so 100 characters need a capacity of 101. A field 39 wide
    // that starts at 80 counts as 119, even when it is trimmed to 5.
    if (std::max(longest_, text_.size()) >= capacity_) return fail(QOR_BUFFER_OVERFLOW);
    return std::move(text_);
  }

 private:
  size_t capacity_;
  size_t longest_ = 0;
  std::string text_;
};

std::string_view document_type(std::string_view mrz) {
  if (mrz.starts_with('P')) return "ePassport";
  if (mrz.starts_with("ID")) return "IdentityCard";
  return "unknown";
}

}  // namespace

std::optional<char> escape_letter(char character) {
  constexpr std::string_view kCharacters = "\b\t\n\f\r\"\\";
  // In the same order as kCharacters: newline is at index 2 there, and `n` at index 2 here.
  constexpr std::string_view kLetters = "btnfr\"\\";
  const size_t index = kCharacters.find(character);
  if (index == std::string_view::npos) return std::nullopt;
  return kLetters[index];
}

const char* mime_type(int32_t image_type) {
  if (image_type == QOR_IMAGE_JPEG) return "image/jpeg";
  if (image_type == QOR_IMAGE_JPEG2000) return "image/jp2";
  return "application/octet-stream";
}

Result<std::string> document_json(std::string_view mrz, std::optional<EncodedImage> image,
                                  size_t capacity) {
  if (capacity == 0) return fail(QOR_NO_MEMORY_ERROR);
  const auto format = format_of_length(mrz.size());
  if (!format || *format == Format::Td2) return fail(QOR_PARAMETERS_ERROR);
  // sizeof counts the terminator, so the smallest capacity that passes is 2. Zero has its own
  // status above.
  if (capacity < sizeof "{") return fail(QOR_BUFFER_SIZE_EXCEEDED);

  Writer json{capacity};
  json.put("{");
  json.member(document_code(mrz));
  json.member("document_type", document_type(mrz));
  json.member(issuing_state(mrz));
  json.holder(*format, mrz);
  if (image) {
    const std::string type = mime_type(image->type);
    json.member("image_type", type);
    json.member("image", ("data:" + type + ";base64,").append(image->base64));
  }
  json.put("}");
  return json.finish();
}

Result<std::string> holder_json(Format format, std::string_view mrz, size_t capacity) {
  Writer json{capacity};
  json.holder(format, mrz);
  return json.finish();
}

Result<std::string> json_with_flags(std::string json, bool document_integrity,
                                    bool csca_root_validity, size_t capacity) {
  const auto word = [](bool flag) { return flag ? "true" : "false"; };
  // Drops the closing brace, which the format below puts back after the new members. The text must
  // not be empty, and what document_json() gives never is.
  json.pop_back();
  json += format(R"(,"document_integrity":%s,"csca_root_validity":%s})", word(document_integrity),
                 word(csca_root_validity));
  // Checked again because the text has grown since finish() measured it.
  if (json.size() >= capacity) return fail(QOR_NO_MEMORY_ERROR);
  return json;
}

}  // namespace qor::mrtd
