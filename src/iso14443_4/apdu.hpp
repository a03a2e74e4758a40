// Commands and responses of ISO/IEC 7816-4, as values and as bytes.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor {

inline constexpr size_t kApduHeaderSize = 4;
inline constexpr size_t kStatusWordSize = 2;
inline constexpr uint16_t kSwSuccess = 0x9000;

// Apdu{0x00, 0xA4, 0x04, 0x00, aid, 256}, or with designated fields.
struct Apdu {
  uint8_t cla = 0;
  uint8_t ins = 0;
  uint8_t p1 = 0;
  uint8_t p2 = 0;
  ByteView data = {};
  uint32_t ne = 0;  // the most data that the response may bring
  bool send_le = ne != 0;
};

struct ApduResponse {
  Bytes data;
  uint16_t sw = 0;  // SW1 << 8 | SW2

  bool ok() const { return sw == kSwSuccess; }
};

// Short fields, or an extended Le where Ne is above 256 and there is no data. Without data, an Ne
// of 0 has no Le. QOR_PARAMETERS_ERROR for what neither form can say, and for Ne above 32,767.
Result<Bytes> encode_apdu(const Apdu& apdu);
// Le always has three bytes. For commands without data only.
Result<Bytes> encode_extended_apdu(const Apdu& apdu);
// Le is the low byte of Ne. For at most 255 bytes of data.
Bytes encode_short_apdu(const Apdu& apdu);

// Fails with `too_short` when there is no status word.
Result<ApduResponse> decode_response(ByteView bytes, QOR_STATUS too_short = QOR_READING_ERROR);

constexpr QOR_STATUS status_of_word(uint16_t sw) { return QOR_STATUS{QOR_APDU_SW_TAG} | sw; }

// The data of a response that ends in 90 00. Any other word fails as QOR_APDU_SW_TAG | SW:
//   QOR_TRY(record, require_success(transceive(reader, read_record)));
Result<Bytes> require_success(Result<ApduResponse> response);

}  // namespace qor
