#include "ndef/containers/mifare.hpp"

#include <span>

#include <qor/card_type.h>

#include "base/settings.hpp"
#include "card/mifare/linear.hpp"
#include "card/mifare/trailer.hpp"

namespace qor::ndef {
namespace {

using mifare::Address;
using mifare::Key;
using mifare::kKeyA;
using mifare::kKeyB;

// Published by the NFC Forum, so that anyone can read and write these sectors.
constexpr ByteArray<6> kNfcKey{0xD3, 0xF7, 0xD3, 0xF7, 0xD3, 0xF7};
constexpr ByteArray<6> kTransportKey = settings::mifare_transport_key;

// In both, key B changes the trailer. It also guards the directory's blocks against writing.
constexpr ByteArray<4> kDirectoryAccess{4, 4, 4, 3};
constexpr ByteArray<4> kNfcAccess{0, 0, 0, 3};

// General purpose bytes.
constexpr uint8_t kHasMad1 = 0xC1;
constexpr uint8_t kHasMad2 = 0xC2;
constexpr uint8_t kNfcReadWrite = 0x40;

constexpr size_t kEmptyAreaSize = 4;

// 0 for a card of another layout.
uint8_t last_sector_of(uint8_t card_type) {
  switch (card_type) {
    case VX_MIFARE_CLASSIC_1K:
      return 15;
    case VX_MIFARE_PLUS_S_2K_SL1:
    case VX_MIFARE_PLUS_X_2K_SL1:
      return 31;
    case VX_MIFARE_CLASSIC_4K:
    case VX_MIFARE_PLUS_S_4K_SL1:
    case VX_MIFARE_PLUS_X_4K_SL1:
      return 39;
    default:
      return 0;
  }
}

// A MIFARE Plus X 2K can be formatted, and no more.
Status check_area_supported(uint8_t card_type) {
  if (card_type == VX_MIFARE_PLUS_X_2K_SL1) return fail(QOR_NDEF_UNSUPPORTED_CARD_TYPE);
  return {};
}

Key nfc_key() { return Key::given(kKeyA, kNfcKey); }
Key transport_key(uint8_t mode) { return Key::given(mode, kTransportKey); }

Address trailer_of(uint8_t sector) {
  if (sector == 0) return Address::absolute(3);
  return Address::in_sector(sector, is_large_sector(sector) ? 15 : 3);
}

Status opens_with(Reader& reader, const Key& key, uint8_t sector) {
  return status_of(read_block(reader, key, trailer_of(sector)));
}

Status open_as_new(Reader& reader, uint8_t sector) {
  return opens_with(reader, transport_key(kKeyA), sector);
}

// A sector that formatting gives a trailer, and the key that rewrites a trailer it has already.
struct Claim {
  uint8_t sector;
  mifare::Trailer trailer;
  Key rewrite_key;
};

// The directory's sector of `part`, then the sectors that it lists.
std::vector<Claim> claims_of(MadPart part, uint8_t last_sector) {
  const uint8_t version = last_sector > kMad2.sector ? kHasMad2 : kHasMad1;
  const Key mad_rewrite_key =
      part.sector == kMad1.sector ? transport_key(kKeyB) : Key::given(kKeyA, kMadKey);
  std::vector<Claim> claims{
      {part.sector, {kMadKey, kDirectoryAccess, version, kTransportKey}, mad_rewrite_key}};
  const uint8_t last = std::min(part.last_listed, last_sector);
  for (uint8_t sector = part.sector + 1; sector <= last; ++sector) {
    claims.push_back(
        {sector, {kNfcKey, kNfcAccess, kNfcReadWrite, kTransportKey}, transport_key(kKeyB)});
  }
  return claims;
}

std::vector<Claim> all_claims(uint8_t last_sector) {
  std::vector<Claim> claims = claims_of(kMad1, last_sector);
  if (last_sector > kMad2.sector) {
    const std::vector<Claim> mad2 = claims_of(kMad2, last_sector);
    claims.insert(claims.end(), mad2.begin(), mad2.end());
  }
  return claims;
}

enum class TrailerState { kNew, kRight, kToRewrite };

// A sector is either new from the factory, or has the claimed trailer's key A already; then its
// trailer is right when its general purpose byte is right as well. Reads only.
Result<TrailerState> trailer_state(Reader& reader, const Claim& claim) {
  const Status as_new = open_as_new(reader, claim.sector);
  if (as_new) return TrailerState::kNew;
  if (as_new.error() != QOR_AUTH_ERROR) return fail(as_new.error());

  QOR_TRY(current,
          read_block(reader, Key::given(kKeyA, claim.trailer.key_a), trailer_of(claim.sector)));
  return current[kGeneralPurposeByte] == claim.trailer.byte9 ? TrailerState::kRight
                                                             : TrailerState::kToRewrite;
}

// The directory's blocks are written under the key B that its trailer gives.
Key directory_write_key() { return transport_key(kKeyB); }

// Whether the sector takes every key that formatting is going to use on it. Reads only.
Status check_claim(Reader& reader, const Claim& claim) {
  QOR_TRY(state, trailer_state(reader, claim));
  if (state == TrailerState::kToRewrite) return opens_with(reader, claim.rewrite_key, claim.sector);
  const bool holds_directory = claim.sector == kMad1.sector || claim.sector == kMad2.sector;
  if (state == TrailerState::kRight && holds_directory) {
    return opens_with(reader, directory_write_key(), claim.sector);
  }
  return {};
}

Status claim_sector(Reader& reader, const Claim& claim) {
  const auto address = mifare::TrailerAddress::of_sector(claim.sector);
  QOR_TRY(state, trailer_state(reader, claim));
  switch (state) {
    case TrailerState::kNew:
      return write_trailer(reader, transport_key(kKeyA), address, claim.trailer);
    case TrailerState::kToRewrite:
      return write_trailer(reader, claim.rewrite_key, address, claim.trailer);
    case TrailerState::kRight:
      break;
  }
  return {};
}

Status write_verified(Reader& reader, const Key& write_key, const Key& read_key, size_t address,
                      ByteView bytes) {
  QOR_CHECK(write_linear(reader, write_key, static_cast<uint16_t>(address), bytes));
  QOR_TRY(read_back, read_extent(reader, read_key, {address, bytes.size()}));
  return verify(bytes, read_back);
}

// One part of the directory, and the sectors that it lists.
Status format_part(Reader& reader, MadPart part, uint8_t last_sector) {
  const std::vector<Claim> claims = claims_of(part, last_sector);
  QOR_CHECK(claim_sector(reader, claims.front()));
  QOR_CHECK(write_verified(reader, directory_write_key(), Key::given(kKeyA, kMadKey),
                           extent_of(part.sector).address, all_ndef_part(part, last_sector)));
  for (const Claim& claim : std::span(claims).subspan(1)) QOR_CHECK(claim_sector(reader, claim));
  return {};
}

// Neighbouring sectors take one command together.
std::vector<Extent> ndef_runs(const Mad& directory) {
  std::vector<Extent> runs;
  for (const uint8_t sector : directory.ndef_sectors) {
    const Extent extent = extent_of(sector);
    if (!runs.empty() && runs.back().address + runs.back().size == extent.address) {
      runs.back().size += extent.size;
    } else {
      runs.push_back(extent);
    }
  }
  return runs;
}

Bytes empty_area(size_t size) { return ByteWriter{}.padded(wrap_message({}), size).take(); }

}  // namespace

bool MifareCard::serves(uint8_t card_type) { return last_sector_of(card_type) != 0; }

Result<uint16_t> MifareCard::read_directory() {
  QOR_CHECK(read_mad(reader(), last_sector_of(card_type()), directory_));
  return uint16_t{0};
}

Result<Bytes> MifareCard::read_area(uint16_t) {
  QOR_CHECK(check_area_supported(card_type()));
  ByteWriter area;
  for (const Extent& run : ndef_runs(directory_)) {
    QOR_TRY(bytes, read_extent(reader(), nfc_key(), run));
    area.bytes(bytes);
  }
  return area.take();
}

Status MifareCard::format() {
  const uint8_t last_sector = last_sector_of(card_type());
  // A card of another system refuses some of these keys, and is then left as it was.
  for (const Claim& claim : all_claims(last_sector)) QOR_CHECK(check_claim(reader(), claim));
  QOR_CHECK(format_part(reader(), kMad1, last_sector));
  if (last_sector > kMad2.sector) QOR_CHECK(format_part(reader(), kMad2, last_sector));
  return write_verified(reader(), nfc_key(), nfc_key(), kAreaAddress, empty_area(kEmptyAreaSize));
}

Status MifareCard::erase(size_t message_number, Erase what) {
  QOR_TRY(area, read());
  return erase_in(area, message_number, what);
}

Status MifareCard::write(size_t position, ByteView bytes) {
  Patches pieces;
  for (const Extent& run : ndef_runs(directory_)) {
    const size_t skipped = std::min(position, run.size);
    const ByteView piece = at_most(bytes, run.size - skipped);
    if (!piece.empty()) pieces.push_back({run.address + skipped, to_bytes(piece)});
    position -= skipped;
    bytes = bytes.subspan(piece.size());
  }
  if (!bytes.empty()) return fail(QOR_BUFFER_OVERFLOW);
  for (const auto& [address, piece] : pieces) {
    QOR_CHECK(write_linear(reader(), nfc_key(), static_cast<uint16_t>(address), piece));
  }
  return {};
}

// A card that is known to hold another application is in use, even when the second part of its
// directory cannot be read. A card from the factory refuses the directory's key, but so may any
// card at the edge of the field: only the transport key tells them apart.
bool MifareCard::means_unformatted(QOR_STATUS status) const {
  if (directory_.lists_other_applications) return false;
  if (status == QOR_AUTH_ERROR) {
    return open_as_new(reader(), directory_.last_tried.sector).has_value();
  }
  return status == QOR_WRONG_NDEF_CARD_FORMAT;
}

Result<Bytes> MifareCard::blank_area() const {
  QOR_CHECK(check_area_supported(card_type()));
  size_t size = 0;
  for (uint8_t sector = 1; sector <= last_sector_of(card_type()); ++sector) {
    if (sector != kMad2.sector) size += extent_of(sector).size;
  }
  return empty_area(size);
}

}  // namespace qor::ndef
