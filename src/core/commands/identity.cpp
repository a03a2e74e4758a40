#include "core/commands/identity.hpp"

namespace qor {
namespace {

constexpr Command kGetReaderType{0x10};
constexpr Command kGetSerialNumber{0x11};
constexpr Command kGetFirmwareVersion{0x29};
constexpr Command kGetHardwareVersion{0x2A};
constexpr Command kGetBuildNumber{0x2B};
constexpr Command kGetSerialText{0x40};
constexpr Command kGetProMode{0x42};
constexpr Command kSetProMode{0x43};

Result<Version> read_version(Reader& reader, Request request) {
  QOR_TRY(intro, reader.command(request));
  return Version{intro.val0(), intro.val1()};
}

}  // namespace

Result<uint32_t> read_reader_type(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetReaderType}));
  return answer.fields().le32();
}

Result<uint32_t> read_serial_number(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetSerialNumber}));
  return answer.fields().le32();
}

Result<SerialText> read_serial_text(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetSerialText}));
  return answer.fields().array<8>();
}

Result<Version> read_firmware_version(Reader& reader) {
  return read_version(reader, {kGetFirmwareVersion});
}

Result<Version> read_hardware_version(Reader& reader) {
  return read_version(reader, {kGetHardwareVersion, 0x11, 0x22});
}

Result<uint8_t> read_build_number(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetBuildNumber}));
  return intro.val0();
}

Result<ProMode> read_pro_mode(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetProMode}));
  QOR_TRY(parameters, answer.fields().le16());
  return ProMode{parameters & 0x07U, parameters};
}

Status write_pro_mode(Reader& reader, uint32_t mode) {
  return reader.send({kSetProMode}, Block{}.le16(mode).fill(6), Final::Strict);
}

Status ping(Reader& reader) { return status_of(reader.command({kGetHardwareVersion})); }

}  // namespace qor
