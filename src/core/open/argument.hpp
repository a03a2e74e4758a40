#pragma once

#include <string_view>

#include <qor/handle.h>

#include "base/result.hpp"

namespace qor {

inline constexpr std::string_view kWithoutReset = "UNIT_OPEN_RESET_DISABLE";
inline constexpr std::string_view kActiveOnRtsLow = "READER_ACTIVE_ON_RTS_LOW";
inline constexpr std::string_view kActiveOnRtsHigh = "READER_ACTIVE_ON_RTS_HIGH";

// Sets the handle's RTS mode, reset policy and speed from blank-separated keywords.
Status apply_open_argument(QOR_HANDLE& handle, std::string_view argument);

}  // namespace qor
