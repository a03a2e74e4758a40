// The two PINs of the PKI applet.
#pragma once

#include "core/reader.hpp"

namespace qor::javacard {

Status log_in(Reader& reader, bool second, ByteView pin);
Status unblock_pin(Reader& reader, bool second, ByteView code);
Status enable_pin(Reader& reader, bool second);
Status disable_pin(Reader& reader, bool second);

// What `selector` names is up to the applet.
Result<uint16_t> pin_tries_left(Reader& reader, uint8_t selector);
Status change_pin(Reader& reader, uint8_t selector, ByteView new_pin);

}  // namespace qor::javacard
