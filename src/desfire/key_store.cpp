#include "desfire/key_store.hpp"

#include "core/commands/eeprom.hpp"
#include "desfire/exchange.hpp"

namespace qor::desfire {
namespace {

constexpr DesfireReaderCommand kStoreKey{0x8E};
constexpr uint32_t kAesKeysAddress = 346;

}  // namespace

Status store_key(Reader& reader, uint8_t slot, uint8_t type, ByteView key) {
  Block block;
  block.u8(slot);
  // 2K3DES is the last of the four types; a number above them comes without key bytes.
  if (type <= QOR_DESFIRE_KEY_2K3DES) block.bytes(key);

  QOR_TRY(reply, exchange(reader, {{kStoreKey, type}, block.take()}));
  QOR_TRY(fields, reply.fields());
  QOR_TRY(status, fields.le16());
  if (status != QOR_OK) return fail(status);
  return {};
}

Status store_aes_key(Reader& reader, uint8_t slot, FixedView<16> key) {
  if (!reader.handle().settings_in_eeprom) return store_key(reader, slot, QOR_DESFIRE_KEY_AES, key);
  if (slot > kLastKeySlot) return fail(QOR_MAX_KEY_INDEX_EXCEEDED);
  return write_eeprom(reader, kAesKeysAddress + slot * uint32_t{kKeyFieldSize}, key);
}

}  // namespace qor::desfire
