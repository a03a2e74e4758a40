/*
 * Turns command values into bytes and response bytes into data and status word. encode_apdu checks
 * the sizes and picks a form, whereas encode_short_apdu checks nothing and relies on its caller.
 */
#include "iso14443_4/apdu.hpp"

#include "base/byte_writer.hpp"

namespace qor {
namespace {

constexpr size_t kMaxShortNc = 255;
constexpr uint32_t kMaxShortNe = 256;
constexpr uint32_t kMaxExtendedNe = 0x7FFF;

ByteWriter header_of(const Apdu& apdu) {
  ByteWriter header;
  header.u8(apdu.cla).u8(apdu.ins).u8(apdu.p1).u8(apdu.p2);
  return header;
}

}  // namespace

Result<Bytes> encode_apdu(const Apdu& apdu) {
  if (apdu.data.size() > kMaxShortNc) return fail(QOR_PARAMETERS_ERROR);
  // Data together with an Ne above 256 ends in the extended encoder, which refuses it.
  if (apdu.ne > kMaxShortNe) return encode_extended_apdu(apdu);
  // The header goes alone even if send_le is set; encode_short_apdu would add an Le of 0, which
  // asks for 256 bytes.
  if (apdu.data.empty() && apdu.ne == 0) return header_of(apdu).take();
  return encode_short_apdu(apdu);
}

Result<Bytes> encode_extended_apdu(const Apdu& apdu) {
  if (!apdu.data.empty() || apdu.ne > kMaxExtendedNe) return fail(QOR_PARAMETERS_ERROR);
  ByteWriter command = header_of(apdu);
  // The leading 0 marks the extended form: an Ne of 300 becomes 00 01 2C.
  if (apdu.send_le) command.u8(0).be16(apdu.ne);
  return command.take();
}

Bytes encode_short_apdu(const Apdu& apdu) {
  ByteWriter command = header_of(apdu);
  if (!apdu.data.empty()) command.counted(1, apdu.data);
  if (apdu.send_le) command.u8(apdu.ne);
  return command.take();
}

Result<ApduResponse> decode_response(ByteView bytes, QOR_STATUS too_short) {
  if (bytes.size() < kStatusWordSize) return fail(too_short);
  // A response of just two bytes is valid and has empty data.
  return ApduResponse{to_bytes(bytes.first(bytes.size() - kStatusWordSize)),
                      static_cast<uint16_t>(big_endian(bytes.last(kStatusWordSize)))};
}

Result<Bytes> require_success(Result<ApduResponse> response) {
  QOR_CHECK(status_of(response));
  if (!response->ok()) return fail(status_of_word(response->sw));
  return std::move(response->data);
}

}  // namespace qor
