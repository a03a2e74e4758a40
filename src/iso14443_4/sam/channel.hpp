// APDUs to an NXP SAM AV2, which is wherever the reader's APDU channel has been routed.
#pragma once

#include "iso14443_4/apdu_channel.hpp"

namespace qor::sam {

inline constexpr uint8_t kClass = 0x80;
// The SAM waits for the next step of an authentication.
inline constexpr uint16_t kSwContinue = 0x90AF;

// A command whose response brings data, so that it ends in an Le of 0.
constexpr Apdu request(uint8_t ins, uint8_t p1, ByteView data = {}) {
  return {kClass, ins, p1, 0x00, data, 256};
}

class Channel {
 public:
  // `sw` is empty or two bytes, and follows the status word of each response as it comes.
  explicit Channel(Reader& reader, ByteSpan sw = {}) : reader_(reader), sw_(sw) {}

  // A response too short for a status word has the word 0.
  Result<ApduResponse> exchange(const Apdu& command);

  // The data of a response that ends in `sw`. Any other word fails with `refused`.
  Result<Bytes> expect(const Apdu& command, uint16_t sw = kSwSuccess,
                       QOR_STATUS refused = QOR_SAM_APDU_ERROR);

 private:
  Reader& reader_;
  ByteSpan sw_;
};

}  // namespace qor::sam
