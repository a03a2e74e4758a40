// The modes in which the reader plays a tag, their settings, and the RAM that it shares in one.
#pragma once

#include "core/reader.hpp"

namespace qor::ndef {

inline constexpr Request kStartTagEmulation{Command{0x48}};
inline constexpr Request kStopTagEmulation{Command{0x49}};
inline constexpr Request kStartRamEmulation{Command{0x48}, 1};
inline constexpr Request kStopRamEmulation{Command{0x49}, 1};
inline constexpr Request kStartCombinedMode{Command{0x4F}};
inline constexpr Request kStartAdHocEmulation{Command{0x76}};
inline constexpr Request kStopAdHocEmulation{Command{0x77}};
inline constexpr Request kLeaveSharedRamMode{Command{0x79}};

// With one of the requests above.
Status switch_mode(Reader& reader, Request request);
Status enter_shared_ram_mode(Reader& reader);

// The fields of the PN512's RxThresholdReg and RFCfgReg.
struct AdHocParameters {
  uint8_t min_level;
  uint8_t collision_level;
  uint8_t rf_level_amplifier;
  uint8_t rx_gain;
  uint8_t rf_level;
};

Result<AdHocParameters> read_ad_hoc_parameters(Reader& reader);
Status write_ad_hoc_parameters(Reader& reader, const AdHocParameters& parameters);

Result<uint8_t> read_external_field_state(Reader& reader);

Result<Bytes> read_shared_ram(Reader& reader, uint8_t address, uint8_t length);
Status write_shared_ram(Reader& reader, uint8_t address, ByteView data);

// The counter value that leaves the reader's counter as it is.
inline constexpr uint32_t kKeepCounter = 0xFFFFFF;
Status set_counter_mirror(Reader& reader, bool on, uint16_t setting, uint32_t counter);

}  // namespace qor::ndef
