#include "iso14443_4/desfire_host/desfire_host_api.hpp"

#include <cstdlib>

#include "base/heap.hpp"

namespace qor::desfire_host::api {
namespace {

constexpr uint32_t kMaxAid = 0xFFFFFF;

mifare_desfire_aid* out_of_range() {
  errno = EINVAL;
  return nullptr;
}

}  // namespace

mifare_desfire_aid* new_aid(uint32_t aid) {
  if (aid > kMaxAid) return out_of_range();
  return reinterpret_cast<mifare_desfire_aid*>(heap_copy(ByteWriter{}.le24(aid)));
}

// NXP AN10787: the nibble F, the 16 bits of the directory's identifier, and a nibble to choose.
mifare_desfire_aid* new_mad_aid(uint16_t mad_aid, uint8_t n) {
  if (n > 0x0F) return out_of_range();
  return new_aid(0xF00000 | uint32_t{mad_aid} << 4 | n);
}

void free_aids(mifare_desfire_aid** aids) {
  for (auto** aid = aids; aid && *aid; ++aid) std::free(*aid);
  std::free(aids);
}

int read_key_settings(Reader& reader, Tag& tag, uint8_t* settings, uint8_t* max_keys) {
  const auto result = get_key_settings(reader, tag);
  if (result && settings) *settings = result->settings;
  if (result && max_keys) *max_keys = result->max_keys;
  return outcome(result);
}

int read_key_version(Reader& reader, Tag& tag, uint8_t key_no, uint8_t& version) {
  const auto result = get_key_version(reader, tag, key_no);
  if (result) version = *result;
  return outcome(result);
}

int read_card_uid(Reader& reader, Tag& tag, std::span<uint8_t, 8> uid) {
  const auto result = get_card_uid(reader, tag);
  if (result) copy_bytes(ByteWriter{}.bytes(*result).u8(kOperationOk), uid);
  return outcome(result);
}

int write_outcome(const Result<size_t>& written) {
  return written ? static_cast<int>(*written) : outcome(written);
}

}  // namespace qor::desfire_host::api
