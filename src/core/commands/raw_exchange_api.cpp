#include "core/commands/raw_exchange_api.hpp"

namespace qor {

Status exchange_raw(Reader& reader, ByteView intro, ByteView block, ByteSpan answer,
                    uint32_t& answer_length, ByteSpan response, uint32_t& response_length) {
  answer_length = response_length = 0;
  Port port = reader.port();
  QOR_CHECK(port.write(intro));
  if (!block.empty()) {
    QOR_CHECK(reader.read_intro());
    QOR_CHECK(port.write(block));
  }

  QOR_TRY(last, reader.read_intro());
  answer_length = low_byte(copy_bytes(last.bytes, answer));
  if (last.length() == 0) return {};
  QOR_CHECK(port.read(response.first(last.length())));
  response_length = last.length();
  return {};
}

}  // namespace qor
