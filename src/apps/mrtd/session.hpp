// The process's one session with a document, and the read-out that goes through it.
#pragma once

#include <string>

#include "core/reader.hpp"

namespace qor::mrtd {

// Closes the session first, so that a failure leaves none.
Status open_session(Reader& reader, std::string_view number, std::string_view birth,
                    std::string_view expiry);
// Cannot fail: the card may have left already.
Status close_session(Reader& reader);

struct ReadOut {
  std::string json;
  Status validation;
};

// The text fits a buffer of `capacity` bytes.
Result<ReadOut> read_document(Reader& reader, size_t capacity);

}  // namespace qor::mrtd
