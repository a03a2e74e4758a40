// The reader's EEPROM, by address. A transfer that is too long is QOR_MAX_SIZE_EXCEEDED.
#pragma once

#include "core/commands/chip.hpp"
#include "core/reader.hpp"

namespace qor {

// Direct access, which one lock guards as a whole.
inline constexpr size_t kMaxEepromWrite = 184;

// At most `length` bytes.
Result<Bytes> read_eeprom(Reader& reader, uint32_t address, uint32_t length);
Status write_eeprom(Reader& reader, uint32_t address, ByteView data);
Status lock_eeprom(Reader& reader, Password password, bool lock);
Status change_eeprom_password(Reader& reader, Password old_password, Password new_password);

// Protected access, where each write carries the chip's password.

// Reads as many bytes as `filler` has. The command carries them in place of data.
Result<Bytes> read_protected_eeprom(Reader& reader, const Chip& chip, uint32_t address,
                                    ByteView filler);
Status write_protected_eeprom(Reader& reader, const Chip& chip, uint32_t address, ByteView data,
                              Password password);

// Records at fixed addresses.
Status write_reader_id(Reader& reader, FixedView<16> id);
Status write_sam_unlock_key(Reader& reader, uint8_t first, uint8_t second, FixedView<16> key);

}  // namespace qor
