#include "ndef/emulation/modes.hpp"

#include "base/settings.hpp"

namespace qor::ndef {
namespace {

constexpr Command kEnterSharedRamMode{0x78};
constexpr Command kReadSharedRam{0x7A};
constexpr Command kWriteSharedRam{0x7B};
constexpr Command kGetAdHocParameters{0x9D};
constexpr Command kSetAdHocParameters{0x9E};
constexpr Command kGetExternalField{0x9F};
constexpr Command kSetCounterMirror{0xE7};

constexpr uint8_t kMirrorOn = 0xEA;

}  // namespace

Status switch_mode(Reader& reader, Request request) { return status_of(reader.command(request)); }

Status enter_shared_ram_mode(Reader& reader) {
  constexpr ByteArray<2> kGuard = settings::shared_ram_guard;
  return switch_mode(reader, {kEnterSharedRamMode, kGuard[0], kGuard[1]});
}

Result<AdHocParameters> read_ad_hoc_parameters(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetAdHocParameters}));
  const uint8_t threshold = intro.val0();
  const uint8_t rf = intro.val1();
  return AdHocParameters{low_byte(threshold >> 4), low_byte(threshold & 0x07), low_byte(rf >> 7),
                         low_byte(rf >> 4 & 0x07), low_byte(rf & 0x0F)};
}

Status write_ad_hoc_parameters(Reader& reader, const AdHocParameters& parameters) {
  const auto& [min_level, collision_level, amplifier, rx_gain, rf_level] = parameters;
  const uint8_t threshold = low_byte(min_level << 4 | (collision_level & 0x07));
  const uint8_t rf = low_byte(amplifier << 7 | (rx_gain & 0x07) << 4 | (rf_level & 0x0F));
  return status_of(reader.command({kSetAdHocParameters, threshold, rf}));
}

Result<uint8_t> read_external_field_state(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetExternalField}));
  return intro.val0();
}

Result<Bytes> read_shared_ram(Reader& reader, uint8_t address, uint8_t length) {
  QOR_TRY(answer, reader.query({kReadSharedRam, address, length}));
  QOR_CHECK(judge_final(answer.intro, kReadSharedRam, Final::Strict));
  QOR_TRY(data, answer.fields().take(length));
  return to_bytes(data);
}

Status write_shared_ram(Reader& reader, uint8_t address, ByteView data) {
  return reader.send({kWriteSharedRam, address, low_byte(data.size())}, data, Final::Strict);
}

Status set_counter_mirror(Reader& reader, bool on, uint16_t setting, uint32_t counter) {
  return reader.send({kSetCounterMirror, 1},
                     Block{}.u8(on ? kMirrorOn : 0).le16(setting).le32(counter).u8(0),
                     Final::Strict);
}

}  // namespace qor::ndef
