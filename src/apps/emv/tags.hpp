// The data elements that the read-out works with (EMV Book 3, Annex A).
#pragma once

#include "base/ber.hpp"

namespace qor::emv {

using ber::Tag;

inline constexpr Tag kAid = 0x4F;
inline constexpr Tag kPan = 0x5A;
inline constexpr Tag kResponseFormat1 = 0x80;
inline constexpr Tag kCommandTemplate = 0x83;
inline constexpr Tag kSfi = 0x88;
inline constexpr Tag kAfl = 0x94;
inline constexpr Tag kTransactionDate = 0x9A;
inline constexpr Tag kTransactionCurrency = 0x5F2A;
inline constexpr Tag kAmount = 0x9F02;
inline constexpr Tag kTerminalCountry = 0x9F1A;
inline constexpr Tag kTransactionTime = 0x9F21;
inline constexpr Tag kTransactionCounter = 0x9F36;
inline constexpr Tag kPdol = 0x9F38;
inline constexpr Tag kLogEntry = 0x9F4D;
inline constexpr Tag kLogFormat = 0x9F4F;
inline constexpr Tag kTerminalQualifiers = 0x9F66;

}  // namespace qor::emv
