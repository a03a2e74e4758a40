/*
 * Builds the card commands of the read-out and sends them through transceive(). Selection,
 * processing options and data objects return the card's answer as it is; records also get their
 * status word interpreted, in request_record(), on which read_record() builds.
 */
#include "apps/emv/commands.hpp"

#include "iso14443_4/apdu_channel.hpp"

namespace qor::emv {
namespace {

constexpr uint32_t kAnyLength = 256;
constexpr uint8_t kByRecordNumber = 0x04;
constexpr uint8_t kSw1WrongLe = 0x6C;
constexpr uint16_t kSwEndOfRecord = 0x6282;
// P2 has five bits for the file: 0 stands for the current file, 31 is reserved, and a larger
// number would lose its top bits and name another file.
constexpr uint8_t kMaxSfi = 30;

}  // namespace

Result<ApduResponse> select(Reader& reader, ByteView name) {
  if (name.empty()) return fail(QOR_PARAMETERS_ERROR);
  return transceive(reader, {0x00, 0xA4, 0x04, 0x00, name, kAnyLength});
}

Result<ApduResponse> get_processing_options(Reader& reader, ByteView data) {
  return transceive(reader, {0x80, 0xA8, 0x00, 0x00, data, kAnyLength});
}

Result<ApduResponse> get_data(Reader& reader, Tag tag) {
  // The tag's two bytes become P1 and P2: 9F36 is sent as 9F and 36.
  return transceive(reader, {0x80, 0xCA, low_byte(tag >> 8), low_byte(tag), {}, kAnyLength});
}

Result<ApduResponse> request_record(Reader& reader, uint8_t sfi, uint8_t number) {
  if (sfi == 0 || sfi > kMaxSfi) return fail(EMV_ERR_READING_RECORD);
  // File 1 gives a P2 of 1 << 3 | 4 = 0x0C, and file 30 gives 0xF4.
  Apdu command{0x00, 0xB2, number, low_byte(sfi << 3 | kByRecordNumber), {}, kAnyLength};
  Result<ApduResponse> response = transceive(reader, command);
  if (response && response->sw >> 8 == kSw1WrongLe) {
    // 6C 1A has the command sent once more for 26 bytes; 6C 00 repeats it with the 256 it already
    // had.
    if (const uint8_t le = low_byte(response->sw); le != 0) command.ne = le;
    response = transceive(reader, command);
  } else if (response && response->sw == kSwEndOfRecord) {
    response->sw = kSwSuccess;
  }
  if (!response) return fail(EMV_ERR_IN_CARD_READER);
  return response;
}

Result<Bytes> read_record(Reader& reader, uint8_t sfi, uint8_t number) {
  QOR_TRY(response, request_record(reader, sfi, number));
  if (!response.ok()) return fail(EMV_ERR_READING_RECORD);
  return std::move(response.data);
}

}  // namespace qor::emv
