// Variations on Reader's exchanges that several families share.
#pragma once

#include "core/reader.hpp"

namespace qor {

// A request whose two parameters are one little-endian number.
constexpr Request word_request(Command code, uint16_t value) {
  return {code, low_byte(value), low_byte(value >> 8)};
}

// Like Reader::query(), but an acknowledge does not pass for the response.
inline Result<Answer> query_strictly(Reader& reader, Request request) {
  QOR_TRY(answer, reader.query(request));
  if (!answer.intro.is(Intro::kResponse)) return fail(QOR_COMMUNICATION_ERROR);
  return std::move(answer);
}

// Like Reader::transact(), but the answer may have no block, and is cut to `limit` bytes.
inline Result<Bytes> transact_up_to(Reader& reader, Request request, ByteView block, size_t limit) {
  QOR_CHECK(reader.begin_with_block(request, block));
  QOR_TRY(intro, reader.read_final(request.code));
  if (intro.length() == 0) return Bytes{};
  QOR_TRY(data, reader.read_block(intro.length()));
  return to_bytes(at_most(data, limit));
}

}  // namespace qor
