// The description of a document as one JSON object. It is valid whatever bytes the chip sent.
#pragma once

#include <string>

#include "apps/mrtd/mrz.hpp"

namespace qor::mrtd {

// For a quote, a backslash and the five control characters that have one, the letter that stands
// for it after a backslash.
std::optional<char> escape_letter(char character);

const char* mime_type(int32_t image_type);

struct EncodedImage {
  std::string_view base64;
  int32_t type;
};

// Each text fits a buffer of `capacity` bytes with its terminator, or is not made.

Result<std::string> document_json(std::string_view mrz, std::optional<EncodedImage> image,
                                  size_t capacity);
// The members for holder_fields(), each with a comma before it.
Result<std::string> holder_json(Format format, std::string_view mrz, size_t capacity);
// Adds two members to what document_json() gave.
Result<std::string> json_with_flags(std::string json, bool document_integrity,
                                    bool csca_root_validity, size_t capacity);

}  // namespace qor::mrtd
