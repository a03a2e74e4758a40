// Answers whose data has one size only.
#pragma once

#include "core/reader.hpp"

namespace qor {

// The data of an answer that must have exactly N bytes. Any other size fails with `wrong_size`.
template <size_t N>
Result<ByteArray<N>> exactly(const Result<Answer>& answer, QOR_STATUS wrong_size) {
  if (!answer) return fail(answer.error());
  if (answer->data.size() != N) return fail(wrong_size);
  return answer->fields().template array<N>();
}

}  // namespace qor
