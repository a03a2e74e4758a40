#include "iso14443_4/ntag424/commands_api.hpp"

namespace qor::ntag424::api {

Status read_uid(Reader& reader, const Key& key, uint8_t key_no, std::span<uint8_t, 7> uid) {
  std::ranges::fill(uid, 0);
  QOR_TRY(read, get_uid(reader, key, key_no));
  copy_bytes(read, uid);
  return {};
}

Status read_counter(Reader& reader, const Key& key, uint8_t file_no, uint8_t key_no,
                    uint32_t& counter) {
  counter = 0;
  QOR_TRY(read, get_read_counter(reader, key, file_no, key_no));
  counter = little_endian(read);
  return {};
}

Result<CardSignature> read_uid_and_signature(Reader& reader, const Key& key, uint8_t key_no,
                                             std::span<uint8_t, 7> uid) {
  QOR_CHECK(read_uid(reader, key, key_no, uid));
  return read_ntag_dna_signature(reader, {key.source, key.slot, key.bytes, key_no});
}

Result<decltype(light_row({}))> read_light_row(Reader& reader, uint8_t file_no) {
  QOR_TRY(answer, get_file_settings(reader, CardKind::DesfireLight, file_no));
  QOR_TRY(file, decode_light_file_settings(answer));
  return light_row(file);
}

}  // namespace qor::ntag424::api
