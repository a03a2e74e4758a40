// The proprietary APDUs of the two applets. Anything but 90 00 fails as QOR_APDU_SW_TAG | SW.
#pragma once

#include "core/reader.hpp"
#include "iso14443_4/apdu.hpp"

namespace qor::javacard {

inline constexpr uint8_t kProprietaryClass = 0x80;
inline constexpr size_t kMaxPiece = 255;
inline constexpr uint32_t kMaxAnswer = 256;

// The bit of P1 that marks one APDU in a run: the first for objects and files, the last for keys
// and signatures.
inline constexpr uint8_t kFirst = 0x80;
inline constexpr uint8_t kLast = 0x80;

struct Header {
  uint8_t ins;
  uint8_t p1 = 0;
  uint8_t p2 = 0;

  Header with(uint8_t p1_bits) const { return {ins, low_byte(p1 | p1_bits), p2}; }
};

Result<Bytes> exchange(Reader& reader, const Apdu& apdu);

// Without an Le.
Status send(Reader& reader, Header header, ByteView data = {});
// As many APDUs as the data needs, so none for none. The last one has `last_bits` in its P1.
Status send_in_pieces(Reader& reader, Header header, ByteView data, uint8_t last_bits = 0);
Result<Bytes> fetch(Reader& reader, Header header, uint32_t ne = kMaxAnswer, ByteView data = {});

}  // namespace qor::javacard
