// The exports of direct EEPROM access refuse a null buffer even when it is to hold nothing.
#pragma once

#include "core/commands/eeprom.hpp"

namespace qor {

inline Result<Bytes> get_eeprom(Reader& reader, uint32_t address, ByteView buffer) {
  if (!buffer.data()) return fail(QOR_NO_MEMORY_ERROR);
  return read_eeprom(reader, address, static_cast<uint32_t>(buffer.size()));
}

inline Status set_eeprom(Reader& reader, uint32_t address, ByteView data) {
  if (!data.data()) return fail(QOR_NO_MEMORY_ERROR);
  return write_eeprom(reader, address, data);
}

}  // namespace qor
