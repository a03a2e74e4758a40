#include "ndef/mirror.hpp"

#include <qor/card_type.h>

#include "ndef/containers/type2.hpp"

namespace qor::ndef {
namespace {

constexpr MirrorChip::Bits kUidOnly{0xCF, 0x00, 0x00, 0x00, 4};
constexpr MirrorChip::Bits kWithCounter{0x0F, 0x40, 0x80, 0x00, 4};
constexpr MirrorChip::Bits kWithTamper{0x0F, 0x20, 0x40, 0x80, 3};

// The bytes of the first configuration page, and the first byte of the second.
constexpr size_t kMirrorByte = 0;
constexpr size_t kTamperByte = 1;
constexpr size_t kMirrorPageByte = 2;
constexpr size_t kAccessByte = 4;

constexpr uint8_t kTamperEnabled = 0x02;
constexpr uint8_t kCounterEnabled = 0x10;

}  // namespace

std::optional<MirrorChip> MirrorChip::of(uint8_t card_type) {
  switch (card_type) {
    case VX_NTAG_210:
      return MirrorChip{16, kUidOnly};
    case VX_NTAG_212:
      return MirrorChip{37, kUidOnly};
    case VX_NTAG_213:
      return MirrorChip{41, kWithCounter};
    case VX_NTAG_213_TT:
      return MirrorChip{41, kWithTamper};
    case VX_NTAG_215:
      return MirrorChip{131, kWithCounter};
    case VX_NTAG_216:
      return MirrorChip{227, kWithCounter};
    default:
      return std::nullopt;
  }
}

bool MirrorChip::offers(const Mirror& mirror) const {
  return (!mirror.counter || bits.counter) && (!mirror.tamper_message || bits.tamper_message);
}

Status MirrorChip::switch_on(Reader& reader, const Mirror& mirror, size_t address) const {
  QOR_TRY(pages, read_pages(reader, configuration_page));
  const std::span configuration{pages};
  uint8_t& setting = configuration[kMirrorByte];
  setting &= low_byte(bits.kept & ~((kPageSize - 1) << bits.byte_shift));
  setting |= low_byte(address % kPageSize << bits.byte_shift);
  configuration[kMirrorPageByte] = low_byte(address / kPageSize);

  if (mirror.uid) setting |= bits.uid;
  if (mirror.tamper_message) {
    setting |= bits.tamper_message;
    configuration[kTamperByte] |= kTamperEnabled;
  }
  if (mirror.counter) {
    setting |= bits.counter;
    configuration[kAccessByte] |= kCounterEnabled;
    QOR_CHECK(
        write_page(reader, configuration_page + 1, configuration.subspan<kPageSize, kPageSize>()));
  }
  return write_page(reader, configuration_page, configuration.first<kPageSize>());
}

Status MirrorChip::switch_off(Reader& reader) const {
  QOR_TRY(pages, read_pages(reader, configuration_page));
  pages[kMirrorByte] &= bits.kept;
  pages[kMirrorPageByte] = 0;
  return write_page(reader, configuration_page, std::span{pages}.first<kPageSize>());
}

}  // namespace qor::ndef
