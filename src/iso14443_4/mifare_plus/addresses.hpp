// Where a MIFARE Plus card keeps its keys and its configuration.
#pragma once

#include <cstdint>

namespace qor::mifare_plus {

using Address = std::uint16_t;

inline constexpr Address kMasterKey = 0x9000;
inline constexpr Address kConfigurationKey = 0x9001;
inline constexpr Address kLevel2SwitchKey = 0x9002;
inline constexpr Address kLevel3SwitchKey = 0x9003;
inline constexpr Address kLevel1AuthenticationKey = 0x9004;
inline constexpr Address kSelectVcKey = 0xA000;
inline constexpr Address kProximityCheckKey = 0xA001;
inline constexpr Address kVcPollingEncKey = 0xA080;
inline constexpr Address kVcPollingMacKey = 0xA081;
inline constexpr Address kFieldConfiguration = 0xB003;

constexpr Address sector_key(std::uint8_t sector, bool key_b) {
  return static_cast<Address>(0x4000 + 2 * sector + (key_b ? 1 : 0));
}

}  // namespace qor::mifare_plus
