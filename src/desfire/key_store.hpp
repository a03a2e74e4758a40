// The reader's own slots for DESFire keys.
#pragma once

#include "core/reader.hpp"

namespace qor::desfire {

// `type` is a DesfireKeyType.
Status store_key(Reader& reader, uint8_t slot, uint8_t type, ByteView key);

// Goes straight to the EEPROM when the handle asks for that.
Status store_aes_key(Reader& reader, uint8_t slot, FixedView<16> key);

}  // namespace qor::desfire
