#include "core/frame_api.hpp"

namespace qor::frame_api {

uint8_t checksum_of_block(ByteView block) {
  const size_t length = low_byte(block.size());
  return checksum(block.first(length == 0 ? 0 : length - 1));
}

uint8_t store_checksum(ByteSpan block) {
  const uint8_t sum = checksum_of_block(block);
  if (!block.empty()) block.back() = sum;
  return sum;
}

Status handshake(Reader& reader, std::span<uint8_t, 7> intro, uint8_t& length) {
  const Command command{intro[1]};
  static_cast<void>(reader.port().purge());
  store_checksum(intro);
  QOR_CHECK(reader.port().write(intro));
  QOR_TRY(answer, reader.read_intro());
  copy_bytes(answer.bytes, intro);
  QOR_CHECK(judge_first(answer, command));
  length = answer.length();
  return {};
}

Status read_final(Reader& reader, std::span<uint8_t, 7> intro, uint8_t command, Final final) {
  QOR_TRY(answer, reader.await_intro(Command{command}, final));
  copy_bytes(answer.bytes, intro);
  return judge_final(answer, Command{command}, final);
}

Status read_block(Reader& reader, ByteSpan block) {
  QOR_CHECK(reader.port().read(block));
  if (!is_sealed(block)) return fail(QOR_COMMUNICATION_ERROR);
  return {};
}

}  // namespace qor::frame_api
