#include "core/commands/user_data.hpp"

namespace qor {
namespace {

constexpr Command kRead{0x1B};
constexpr Command kWrite{0x1C};

}  // namespace

Result<Bytes> read_user_data(Reader& reader, UserArea area) {
  QOR_TRY(answer, reader.query({kRead, area.code}));
  QOR_TRY(data, answer.fields().take(area.size));
  return to_bytes(data);
}

Status write_user_data(Reader& reader, UserArea area, ByteView data) {
  return reader.send({kWrite, area.code}, data);
}

}  // namespace qor
