#include "core/commands/time.hpp"

namespace qor {

Result<ByteArray<6>> read_time(Reader& reader, const Chip& chip) {
  QOR_TRY(answer, reader.query({chip.get_time}));
  return answer.fields().array<6>();
}

Status write_time(Reader& reader, const Chip& chip, Password password, FixedView<6> time) {
  return reader.send({chip.set_time}, Block{}.bytes(password).bytes(time));
}

}  // namespace qor
