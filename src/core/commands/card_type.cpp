#include "core/commands/card_type.hpp"

namespace qor {
namespace {

constexpr Command kGetCardType{0x3C};

}  // namespace

Result<uint8_t> read_card_type(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetCardType}));
  return intro.val0();
}

}  // namespace qor
