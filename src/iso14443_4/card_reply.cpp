#include "iso14443_4/card_reply.hpp"

namespace qor {

Result<std::optional<Bytes>> read_optional_block(Reader& reader, const Intro& intro) {
  if (intro.length() == 0) return std::optional<Bytes>{};
  QOR_TRY(block, reader.read_block(intro.length()));
  return std::optional{std::move(block)};
}

Result<std::optional<Bytes>> read_card_reply(Reader& reader, Command command) {
  // A still-working intro is no reply: the card's block comes after it.
  QOR_TRY(intro, reader.await_intro(command, Final::Patient));
  const Status verdict = judge_final(intro, command, Final::Patient);
  // This one error still comes with a block, which must not stay in the link.
  if (code_of(verdict) == QOR_VALUE_BLOCK_ADDR_INVALID) {
    QOR_CHECK(read_optional_block(reader, intro));
  }
  QOR_CHECK(verdict);
  return read_optional_block(reader, intro);
}

}  // namespace qor
