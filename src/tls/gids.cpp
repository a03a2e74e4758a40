/*
 * Talks to a smart card's GIDS applet to fetch a compressed certificate or to have a digest
 * signed. Both operations lock the port, select the applet and send their commands in a fixed
 * order. A certificate arrives in pieces, is checked against the length that its first piece
 * announces, and is then inflated by decompress().
 */
#include "tls/gids.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include "core/port_lock.hpp"
#include "iso14443_4/apdu_channel.hpp"

namespace qor::tls::gids {
namespace {

constexpr QOR_STATUS kBadFormat = TLS_ERR_UNKNOWN_GIDS_CERTIFICATE_FORMAT;

constexpr uint8_t kAid[] = {0xA0, 0x00, 0x00, 0x03, 0x97, 0x42, 0x54, 0x46, 0x59};
constexpr uint16_t kCertificateTag = 0xDF24;
constexpr uint8_t kCertificateTagList[] = {0x5C, 0x02, 0xDF, 0x24};
// Algorithm 57 (RSA-2048 with PKCS #1 padding) and private key 81.
constexpr uint8_t kSigningTemplate[] = {0x80, 0x01, 0x57, 0x84, 0x01, 0x81};
constexpr uint16_t kCompressedMark = 0x0100;
constexpr uint8_t kSwMoreData = 0x61;
constexpr uint32_t kAll = 256;

constexpr Apdu kSelect{0x00, 0xA4, 0x04, 0x00, kAid, kAll};
constexpr Apdu kGetCertificate{0x00, 0xCB, 0xA0, 0x10, kCertificateTagList, kAll};
constexpr Apdu kGetResponse{0x00, 0xC0, 0x00, 0x00, {}, kAll};
constexpr Apdu kSetSigningKey{0x00, 0x22, 0x41, 0xB6, kSigningTemplate};

Apdu verify_pin(ByteView pin) { return {0x00, 0x20, 0x00, 0x80, pin}; }
Apdu compute_signature(ByteView input) { return {0x00, 0x2A, 0x9E, 0x9A, input, kAll}; }

struct Layout {
  size_t header_size;  // tag and length
  size_t total_size;
};

// Learns from the first piece how long the object will be. DF 24 82 05 3C 01 00 has form 0x82, so
// two length bytes follow: 0x053C is 1340, the header takes 5 bytes and the total is 1345. The
// mark is checked here but not counted in the header, since decompress() reads it again.
Result<Layout> read_layout(ByteView first_piece) {
  ByteReader bytes{first_piece, kBadFormat};
  QOR_TRY(tag, bytes.be16());
  QOR_TRY(form, bytes.u8());
  if (tag != kCertificateTag || (form != 0x81 && form != 0x82)) return fail(kBadFormat);
  QOR_TRY(length, bytes.take(form & 0x0F));
  const Layout layout{bytes.position(), bytes.position() + big_endian(length)};
  QOR_TRY(mark, bytes.be16());
  if (mark != kCompressedMark) return fail(kBadFormat);
  return layout;
}

}  // namespace

// These take no handle, so no export holds the port for them: while cards are reported on the
// reader, its thread must not read between their commands.

Result<Bytes> read_certificate(Reader reader) {
  const PortLock lock{&reader.handle()};
  QOR_CHECK(transceive(reader, kSelect));
  QOR_TRY(first, transceive(reader, kGetCertificate));
  QOR_TRY(layout, read_layout(first.data));

  // The layout holds only sizes, so moving the data it was read from does no harm.
  Bytes object = std::move(first.data);
  uint16_t sw = first.sw;
  // Status 61xx says that more data waits. The size limit and the refusal of empty pieces together
  // make the loop end, whatever the card answers.
  while (sw >> 8 == kSwMoreData) {
    if (object.size() >= layout.total_size) return fail(kBadFormat);
    const auto piece = transceive(reader, kGetResponse);
    if (!piece) return fail(QOR_APDU_TRANSCEIVE_ERROR);
    sw = piece->sw;
    if (piece->data.empty() && sw >> 8 == kSwMoreData) return fail(kBadFormat);  // would never end
    append(object, piece->data);
  }
  if (object.size() > layout.total_size) return fail(kBadFormat);
  if (sw != kSwSuccess) return fail(QOR_APDU_TRANSCEIVE_ERROR);
  if (object.size() < layout.total_size) return fail(kBadFormat);
  return decompress(ByteView{object}.subspan(layout.header_size));
}

Result<Bytes> sign(Reader reader, ByteView pin, ByteView digest_info) {
  // One lock spans all four commands, because the signature depends on the applet, PIN and key
  // that the commands before it have set up.
  const PortLock lock{&reader.handle()};
  QOR_CHECK(transceive(reader, kSelect));
  QOR_CHECK(require_success(transceive(reader, verify_pin(pin))));
  QOR_CHECK(transceive(reader, kSetSigningKey));
  return require_success(transceive(reader, compute_signature(digest_info)));
}

Result<Bytes> decompress(ByteView value) {
  ByteReader bytes{value, kBadFormat};
  QOR_TRY(mark, bytes.be16());
  QOR_TRY(size, bytes.le16());
  if (mark != kCompressedMark || size == 0) return fail(kBadFormat);

  // The size comes from two bytes, so at most 65535 bytes are allocated.
  Bytes plain(size);
  // The members not named here are zero, which selects zlib's default allocators.
  z_stream stream{.next_in = bytes.rest().data(),
                  .avail_in = static_cast<uInt>(bytes.rest().size()),
                  .next_out = plain.data(),
                  .avail_out = size};
  if (inflateInit(&stream) != Z_OK) return fail(kBadFormat);
  // The announced size must be met exactly. With 1500 announced, a stream of 1499 bytes leaves
  // avail_out at 1, and a longer one cannot reach its end; both are refused.
  const bool exact = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  if (!exact) return fail(kBadFormat);
  return plain;
}

}  // namespace qor::tls::gids
