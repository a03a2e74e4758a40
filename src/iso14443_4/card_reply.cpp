#include "iso14443_4/card_reply.hpp"

namespace qor {

Result<std::optional<Bytes>> read_optional_block(Reader& reader, const Intro& intro) {
  if (intro.length() == 0) return std::optional<Bytes>{};
  QOR_TRY(block, reader.read_block(intro.length()));
  return std::optional{std::move(block)};
}

Result<std::optional<Bytes>> read_card_reply(Reader& reader, Command command) {
  QOR_TRY(intro, reader.read_intro());
  const Status verdict = judge_final(intro, command);
  // This one error still comes with a block, which must not stay in the link.
  if (code_of(verdict) == QOR_VALUE_BLOCK_ADDR_INVALID) {
    QOR_CHECK(read_optional_block(reader, intro));
  }
  QOR_CHECK(verdict);
  return read_optional_block(reader, intro);
}

}  // namespace qor
