/*
 * Answers the commands of a signing applet. The applet must be selected first, and any selection,
 * even a failed one, clears the PIN and key state that signing needs. Asking for the certificate
 * fills unread_, which next_piece hands out over as many commands as it takes.
 */
#include "support/cards/gids_card.hpp"

#include <algorithm>

#include <zlib.h>

namespace qor::test {

Data GidsCard::compressed(const Data& certificate) {
  uLongf size = compressBound(certificate.size());
  Data stream(size);
  compress(stream.data(), &size, certificate.data(), certificate.size());
  stream.resize(size);
  // The size is the one before compression, low byte first: 1000 bytes give 01 00 E8 03, then the
  // stream.
  return bytes("01 00") + le_bytes(static_cast<std::uint32_t>(certificate.size()), 2) + stream;
}

Data GidsCard::respond(const Data& command) {
  const auto apdu = CommandApdu::parse(command);
  if (!apdu) return sw(0x6700);
  const auto is = [&](const char* header) { return slice(command, 0, 4) == bytes(header); };

  if (is("00 A4 04 00")) {
    selected_ = apdu->data == bytes("A0 00 00 03 97 42 54 46 59");
    verified_ = key_chosen_ = false;
    return sw(selected_ ? 0x9000 : 0x6A82);
  }
  if (!selected_) return sw(0x6D00);
  if (is("00 CB A0 10") && apdu->data == bytes("5C 02 DF 24")) {
    const Data value = compressed(holder_.der());
    Data length = le_bytes(static_cast<std::uint32_t>(value.size()), 2);
    std::ranges::reverse(length);
    unread_ = bytes("DF 24 82") + length + value;
    return next_piece();
  }
  if (is("00 C0 00 00")) return next_piece();
  if (is("00 20 00 80")) return verify(apdu->data);
  if (is("00 22 41 B6")) {
    key_chosen_ = apdu->data == bytes("80 01 57 84 01 81");
    return sw(key_chosen_ ? 0x9000 : 0x6A88);
  }
  if (!is("00 2A 9E 9A")) return sw(0x6D00);
  if (!verified_ || !key_chosen_) return sw(0x6982);
  ++signatures;
  return holder_.sign(nullptr, apdu->data) + sw(0x9000);
}

// 600 unread bytes go out as 256 with 61 00, as 344 remain, then 256 with 61 58, then 88 with 90
// 00.
Data GidsCard::next_piece() {
  const Data piece = slice(unread_, 0, std::min<std::size_t>(256, unread_.size()));
  unread_ = slice(unread_, piece.size(), unread_.size() - piece.size());
  if (unread_.empty()) return piece + sw(0x9000);
  return piece +
         sw(static_cast<std::uint16_t>(0x6100 | (unread_.size() < 256 ? unread_.size() : 0)));
}

Data GidsCard::verify(const Data& presented) {
  if (tries_left == 0) return sw(0x6983);
  // Empty data only asks for the state and costs no try. A wrong PIN also undoes an earlier right
  // one.
  if (!presented.empty()) {
    verified_ = presented == pin;
    tries_left = verified_ ? 3 : tries_left - 1;
  }
  return sw(static_cast<std::uint16_t>(verified_ ? 0x9000 : 0x63C0 | tries_left));
}

}  // namespace qor::test
