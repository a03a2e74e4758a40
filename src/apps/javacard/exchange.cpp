#include "apps/javacard/exchange.hpp"

#include "iso14443_4/apdu_channel.hpp"

namespace qor::javacard {

Result<Bytes> exchange(Reader& reader, const Apdu& apdu) {
  // As in APDUTransceive(): a buffer without bytes, such as an empty PIN, is a caller's mistake.
  if (apdu.data.empty() && apdu.data.data()) return fail(QOR_PARAMETERS_ERROR);
  return require_success(transceive(reader, apdu));
}

Status send(Reader& reader, Header header, ByteView data) {
  return status_of(fetch(reader, header, 0, data));
}

Status send_in_pieces(Reader& reader, Header header, ByteView data, uint8_t last_bits) {
  while (!data.empty()) {
    const ByteView piece = at_most(data, kMaxPiece);
    data = data.subspan(piece.size());
    QOR_CHECK(send(reader, data.empty() ? header.with(last_bits) : header, piece));
  }
  return {};
}

Result<Bytes> fetch(Reader& reader, Header header, uint32_t ne, ByteView data) {
  return exchange(reader, {kProprietaryClass, header.ins, header.p1, header.p2, data, ne});
}

}  // namespace qor::javacard
