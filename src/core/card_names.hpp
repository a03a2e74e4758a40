#pragma once

#include <cstdint>

namespace qor {

const char* card_type_name(std::uint8_t type);
const char* manufacturer_name(std::uint8_t code);

}  // namespace qor
