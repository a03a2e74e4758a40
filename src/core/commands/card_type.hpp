#pragma once

#include <qor/card_type.h>

#include "core/reader.hpp"

namespace qor {

// A VXCardType, or a code without a name.
Result<uint8_t> read_card_type(Reader& reader);

}  // namespace qor
