#include "core/commands/atecc608_api.hpp"

#include "core/commands/sized_output.hpp"

namespace qor {

Status set_atecc(Reader& reader, AteccWrite operation, uint8_t parameter, ByteView data,
                 uint8_t length) {
  if ((data.data() == nullptr) != (length == 0)) return fail(QOR_PARAMETERS_ERROR);
  return write_atecc(reader, operation, parameter, data);
}

Status get_atecc(Reader& reader, AteccRead operation, uint8_t parameter, uint8_t* value0,
                 uint8_t* value1, ByteSpan buffer, uint8_t* length) {
  QOR_TRY(answer, read_atecc(reader, operation, parameter, !buffer.empty()));
  if (value0) *value0 = answer.intro.val0();
  if (value1) *value1 = answer.intro.val1();
  if (buffer.empty()) return {};
  return store_sized(answer.data, buffer, *length);
}

}  // namespace qor
