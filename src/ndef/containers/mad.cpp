#include "ndef/containers/mad.hpp"

#include <mutex>

#include <qor/lowlevel/ndef_area.h>

#include "base/crc.hpp"
#include "card/mifare/block.hpp"
#include "card/mifare/linear.hpp"

uint8_t mad[97];

namespace qor::ndef {
namespace {

constexpr uint8_t kSector0Trailer = 3;
constexpr uint8_t kDirectoryAvailable = 0x80;  // in the general purpose byte
constexpr uint8_t kVersionMask = 0x03;
constexpr uint8_t kInfoByte = 0x01;

constexpr uint16_t kNdefApplication = 0xE103;
constexpr uint16_t kFreeSector = 0x0000;
constexpr uint16_t kNoSuchSector = 0x0500;

// Where things go in `mad`.
constexpr size_t kShownMad1 = 0;
constexpr size_t kShownMad2 = 48;
constexpr size_t kShownVersion = 96;

// `mad` is for the application to look at. Nothing here reads it back: it may be another card's.
void show(size_t offset, ByteView bytes) {
  static std::mutex mutex;
  const std::lock_guard held{mutex};
  copy_bytes(bytes, ByteSpan{mad}.subspan(offset));
}

mifare::Key mad_key() { return mifare::Key::given(mifare::kKeyA, kMadKey); }

Result<uint8_t> read_version(Reader& reader) {
  QOR_TRY(trailer, read_block(reader, mad_key(), mifare::Address::absolute(kSector0Trailer)));
  if (!(trailer[kGeneralPurposeByte] & kDirectoryAvailable)) return fail(QOR_MAD_NOT_ENABLED);
  const uint8_t version = trailer[kGeneralPurposeByte] & kVersionMask;
  if (version != 1 && version != 2) return fail(QOR_MAD_VERSION_NOT_SUPPORTED);
  show(kShownVersion, {&version, 1});
  return version;
}

// A part is its CRC, the info byte, and an application ID for each sector.
Status read_part(Reader& reader, MadPart part, uint8_t last_sector, Mad& directory) {
  QOR_TRY(bytes, read_extent(reader, mad_key(), extent_of(part.sector)));
  show(part.sector == kMad1.sector ? kShownMad1 : kShownMad2, bytes);

  ByteReader fields{bytes};
  QOR_TRY(crc, fields.u8());
  const bool sound = crc == mad_crc8(fields.rest());
  QOR_CHECK(fields.skip(sizeof kInfoByte));
  std::vector<uint8_t> ndef_sectors;
  for (uint8_t sector = part.sector + 1; !fields.empty() && sector <= last_sector; ++sector) {
    QOR_TRY(application, fields.le16());
    if (application == kNdefApplication) {
      ndef_sectors.push_back(sector);
    } else if (application != kFreeSector) {
      // Even a part that is not sound shows that someone else may use the card.
      directory.lists_other_applications = true;
    }
  }
  if (!sound) return fail(QOR_WRONG_NDEF_CARD_FORMAT);
  directory.ndef_sectors.insert(directory.ndef_sectors.end(), ndef_sectors.begin(),
                                ndef_sectors.end());
  return {};
}

}  // namespace

Result<Bytes> read_extent(Reader& reader, const mifare::Key& key, Extent extent) {
  return read_linear(reader, key, static_cast<uint16_t>(extent.address),
                     static_cast<uint16_t>(extent.size));
}

Bytes all_ndef_part(MadPart part, uint8_t last_sector) {
  ByteWriter entries;
  entries.u8(kInfoByte);
  for (int sector = part.sector + 1; sector <= part.last_listed; ++sector) {
    entries.le16(sector <= last_sector ? kNdefApplication : kNoSuchSector);
  }
  return ByteWriter{}.u8(mad_crc8(entries)).bytes(entries).take();
}

Status read_mad(Reader& reader, uint8_t last_sector, Mad& directory) {
  directory = {};
  QOR_TRY(version, read_version(reader));
  QOR_CHECK(read_part(reader, kMad1, last_sector, directory));
  if (version == 1 || last_sector < kMad2.sector) return {};
  directory.last_tried = kMad2;
  return read_part(reader, kMad2, last_sector, directory);
}

}  // namespace qor::ndef
