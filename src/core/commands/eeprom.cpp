#include "core/commands/eeprom.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kChangePassword{0xE0};
constexpr Command kLock{0xE1};
constexpr Command kRead{0xE2};
constexpr Command kWrite{0xE3};

constexpr size_t kMaxProtectedTransfer = 128;

constexpr uint32_t kSamUnlockAddress = 602;
constexpr uint32_t kReaderIdAddress = 621;

Block range(uint32_t address, size_t length) { return Block{}.le32(address).le32(length); }

}  // namespace

Result<Bytes> read_eeprom(Reader& reader, uint32_t address, uint32_t length) {
  return transact_up_to(reader, {kRead}, range(address, length), length);
}

Status write_eeprom(Reader& reader, uint32_t address, ByteView data) {
  if (data.size() > kMaxEepromWrite) return fail(QOR_MAX_SIZE_EXCEEDED);
  return reader.send({kWrite}, range(address, data.size()).bytes(data));
}

Status lock_eeprom(Reader& reader, Password password, bool lock) {
  return reader.send({kLock}, Block{}.u8(lock).bytes(password));
}

Status change_eeprom_password(Reader& reader, Password old_password, Password new_password) {
  return reader.send({kChangePassword}, Block{}.bytes(old_password).bytes(new_password));
}

Result<Bytes> read_protected_eeprom(Reader& reader, const Chip& chip, uint32_t address,
                                    ByteView filler) {
  const size_t length = filler.size();
  if (length > kMaxProtectedTransfer) return fail(QOR_MAX_SIZE_EXCEEDED);
  QOR_CHECK(reader.begin_with_block({chip.read_eeprom}, range(address, length).bytes(filler)));
  QOR_TRY(intro, reader.read_final(chip.read_eeprom));
  if (intro.length() != length + 1) return fail(QOR_COMMUNICATION_ERROR);
  return reader.read_block(intro.length());
}

Status write_protected_eeprom(Reader& reader, const Chip& chip, uint32_t address, ByteView data,
                              Password password) {
  if (data.size() > kMaxProtectedTransfer) return fail(QOR_MAX_SIZE_EXCEEDED);
  return reader.send({chip.write_eeprom}, range(address, data.size()).bytes(password).bytes(data));
}

Status write_reader_id(Reader& reader, FixedView<16> id) {
  return write_eeprom(reader, kReaderIdAddress, id);
}

Status write_sam_unlock_key(Reader& reader, uint8_t first, uint8_t second, FixedView<16> key) {
  return write_eeprom(reader, kSamUnlockAddress, seal(Block{}.u8(first).u8(second).bytes(key)));
}

}  // namespace qor
