/*
 * Handles tags with four-byte pages, where page 3 states the size of the area and the TLVs start
 * at page 4. The base class works on a copy of the area, which read_directory() sizes and
 * read_area() fetches, while write() puts changed bytes back at positions counted from the start
 * of the area. Formatting depends on a table of layouts by card type, so a generic tag can be read
 * and written but not formatted. A container that cannot be recognised is told apart from other
 * failures by its status, QOR_WRONG_NDEF_CARD_FORMAT.
 */
#include "ndef/containers/type2.hpp"

#include <qor/card_type.h>

#include "card/mifare/linear.hpp"

namespace qor::ndef {
namespace {

using mifare::Address;
using mifare::Key;
using mifare::kKeyA;

constexpr uint8_t kCapabilityPage = 3;
constexpr uint8_t kFirstAreaPage = 4;
constexpr uint8_t kMagicNumber = 0xE1;
constexpr uint8_t kVersion10 = 0x10;
constexpr size_t kAreaSizeUnit = 8;

// What formatting gives a tag.
struct Layout {
  uint16_t area_size;
  ByteArray<3> lock_control = {};  // zeros for a tag without dynamic lock bytes

  // An empty message, in whole pages.
  Bytes first_tlvs() const {
    // The plain form is one page. With lock control it takes 5 bytes for that TLV and 3 for the
    // empty message and terminator, which fills two pages without padding. write_first_tlvs()
    // tells the forms apart by this size.
    ByteWriter tlvs;
    if (lock_control == ByteArray<3>{}) return tlvs.padded(wrap_message({}), kPageSize).take();
    return tlvs.u8(kLockControlTlv).counted(1, lock_control).bytes(wrap_message({})).take();
  }
};

// Being listed here is also what makes a type served. Each area size must be a multiple of 8 and
// at most 2040, because format() stores it in one byte as units of 8.
Result<Layout> layout_of(uint8_t card_type) {
  switch (card_type) {
    case VX_MIFARE_ULTRALIGHT:
    case VX_MIFARE_ULTRALIGHT_EV1_11:
    case VX_NTAG_210:
    case VX_NTAG_210U:
    case VX_MIKRON_MIK640D:
      return Layout{48};
    case VX_MIFARE_ULTRALIGHT_EV1_21:
    case VX_NTAG_212:
      return Layout{128, {0x90, 0x0A, 0x34}};
    case VX_MIFARE_ULTRALIGHT_C:
    case VX_NTAG_203:
      return Layout{144, {0xA0, 0x10, 0x44}};
    case VX_NTAG_213:
    case VX_NTAG_213_TT:
      return Layout{144, {0xA0, 0x0C, 0x34}};
    case VX_NTAG_215:
      return Layout{496, {0x88, 0x08, 0x66}};
    case VX_NTAG_216:
    case VX_NT3H_1101:
    case VX_NT3H_2111:
      return Layout{872, {0xE8, 0x0E, 0x66}};
    case VX_NT3H_1201:
      return Layout{1872, {0xF0, 0x0F, 0x77}};
    case VX_NT3H_2211:
      return Layout{872, {0x78, 0x07, 0x77}};
    default:
      return fail(QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  }
}

// These tags ask for no key, but the reader's commands name one.
Key any_key() { return Key::akm1(kKeyA); }

struct PageAccess {
  Key key;
  Address address;
};

// The NTAG I2C chips have their pages in sectors.
PageAccess capability_page(uint8_t card_type) {
  // The range test relies on the NT3H constants lying next to each other in value.
  if (card_type >= VX_NT3H_1101 && card_type <= VX_NT3H_2211) {
    return {Key::in_reader(kKeyA, 1), Address::in_sector(0, kCapabilityPage)};
  }
  return {any_key(), Address::absolute(kCapabilityPage)};
}

// The write command takes a whole block, so the page goes in its first four bytes and the rest
// stay zero.
Status write_page(Reader& reader, const PageAccess& access, FixedView<kPageSize> bytes) {
  mifare::BlockData block{};
  copy_bytes(bytes, block);
  return mifare::write_block(reader, access.key, access.address, block);
}

// Versions 1.0 and 1.1 pass. Another version gives the same status as a missing magic number, so
// means_unformatted() holds for it too.
Result<uint16_t> stated_area_size(const Page& page) {
  QOR_TRY(capabilities, Type2Capabilities::parse(page));
  if (capabilities.major_version != 1 || capabilities.minor_version > 1) {
    return fail(QOR_WRONG_NDEF_CARD_FORMAT);
  }
  return capabilities.area_size;
}

// The page is one-time programmable: a write sets bits, and clears none. The access byte is left
// out, since the area can be found whatever it says.
bool can_become(const Page& page, const Page& wanted) {
  // A byte that holds 0x10 can become 0x12, but 0x06 cannot, as its bit 0x04 would have to be
  // cleared.
  return std::equal(page.begin(), page.end() - 1, wanted.begin(),
                    [](uint8_t has, uint8_t wants) { return (has & ~wants) == 0; });
}

}  // namespace

Result<mifare::BlockData> read_pages(Reader& reader, uint8_t first) {
  return mifare::read_block(reader, any_key(), Address::absolute(first));
}

Status write_page(Reader& reader, uint8_t page, FixedView<kPageSize> bytes) {
  return write_page(reader, {any_key(), Address::absolute(page)}, bytes);
}

// Only the magic number is checked here; judging the version is left to the caller. E1 10 12 00
// gives version 1.0, 0x12 * 8 = 144 bytes, readable and writable.
Result<Type2Capabilities> Type2Capabilities::parse(FixedView<kPageSize> page) {
  if (page[0] != kMagicNumber) return fail(QOR_WRONG_NDEF_CARD_FORMAT);
  return Type2Capabilities{.major_version = low_byte(page[1] >> 4),
                           .minor_version = low_byte(page[1] & 0x0F),
                           .area_size = static_cast<uint16_t>(page[2] * kAreaSizeUnit),
                           .readable = (page[3] & 0xF0) == 0,
                           .writable = (page[3] & 0x0F) == 0};
}

bool Type2Tag::serves(uint8_t card_type) {
  return card_type == NFC_T2T_GENERIC || layout_of(card_type);
}

Result<uint16_t> Type2Tag::read_directory() {
  QOR_TRY(page, read_capabilities());
  return stated_area_size(page);
}

Result<Bytes> Type2Tag::read_area(uint16_t capacity) {
  if (capacity > kMaxAreaSize) return fail(QOR_BUFFER_OVERFLOW);
  return mifare::read_linear(reader(), Key::in_reader(kKeyA, 0), 0, capacity);
}

// The layout is looked up before the card is touched, so a type without one fails with nothing
// changed.
Status Type2Tag::format() {
  QOR_TRY(layout, layout_of(card_type()));
  QOR_TRY(page, read_capabilities());
  // A container that already parses is kept, even if it states another size than the layout, and
  // only the TLVs are written anew.
  if (!stated_area_size(page)) {
    // An area of 144 bytes gives E1 10 12 00.
    const Page wanted{kMagicNumber, kVersion10, low_byte(layout.area_size / kAreaSizeUnit), 0};
    if (!can_become(page, wanted)) return fail(QOR_NDEF_CARD_FORMAT_ERROR);
    QOR_CHECK(write_capabilities(wanted));
  }
  return write_first_tlvs(layout.first_tlvs());
}

// A tag that was never formatted has no message to erase.
Status Type2Tag::erase(size_t message_number, Erase what) {
  const auto capacity = read_directory();
  // Only this status turns into a missing message. The next line passes on other failures, such as
  // a lost card, as they are.
  if (means_unformatted(code_of(capacity))) return fail(QOR_NDEF_MESSAGE_NOT_FOUND);
  QOR_CHECK(status_of(capacity));
  QOR_TRY(area, read_area(*capacity));
  return erase_in(area, message_number, what);
}

Status Type2Tag::write(size_t position, ByteView bytes) {
  return mifare::write_linear(reader(), any_key(), static_cast<uint16_t>(position), bytes);
}

bool Type2Tag::means_unformatted(QOR_STATUS status) const {
  return status == QOR_WRONG_NDEF_CARD_FORMAT;
}

// Built from the layout alone, without reading the tag, so it fails for a generic tag.
Result<Bytes> Type2Tag::blank_area() const {
  QOR_TRY(layout, layout_of(card_type()));
  return ByteWriter{}.padded(layout.first_tlvs(), layout.area_size).take();
}

Result<Page> Type2Tag::read_capabilities() {
  const PageAccess access = capability_page(card_type());
  QOR_TRY(pages, mifare::read_block(reader(), access.key, access.address));
  // The read returns four pages from page 3 on, and only the first is the container.
  return to_array(std::span{std::as_const(pages)}.first<kPageSize>());
}

Status Type2Tag::write_capabilities(const Page& page) {
  return write_page(reader(), capability_page(card_type()), page);
}

// What the tag holds afterwards decides, not what it said to the write.
Status Type2Tag::write_first_tlvs(ByteView tlvs) {
  // The write's own status is dropped on purpose in both branches, and the bytes read back settle
  // the result.
  if (tlvs.size() == kPageSize) {
    static_cast<void>(write_page(reader(), kFirstAreaPage, tlvs.first<kPageSize>()));
    QOR_TRY(pages, read_pages(reader(), kFirstAreaPage));
    return verify(tlvs, pages);
  }
  static_cast<void>(write(0, tlvs));
  QOR_TRY(read_back, mifare::read_linear(reader(), any_key(), 0, low_byte(tlvs.size())));
  return verify(tlvs, read_back);
}

}  // namespace qor::ndef
