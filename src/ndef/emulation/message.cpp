#include "ndef/emulation/message.hpp"

#include <qor/emulation.h>

#include "base/crc.hpp"
#include "core/commands/eeprom.hpp"
#include "ndef/tlv.hpp"
#include "ndef/typed/kinds.hpp"

namespace qor::ndef {
namespace {

constexpr Command kWriteMessage{0x4A};
constexpr uint8_t kInRam = 1;

constexpr uint32_t kStoredAreaAddress = 0x2AA;  // in the EEPROM
constexpr size_t kStoredAreaSize = 144;
constexpr size_t kRamAreaSize = 1038;

constexpr size_t kPieceSize = 240;
constexpr uint8_t kSendMore = 0xAD;

Status check_size(size_t size, size_t limit) {
  if (size > limit) return fail(QOR_MAX_SIZE_EXCEEDED);
  return {};
}

Result<Bytes> area_with(ByteView message, size_t area_size) {
  Bytes area = wrap_message(message);
  QOR_CHECK(check_size(area.size(), area_size));
  return area;
}

// The reader answers each piece with one byte, which asks for the next. Gives how many pieces it
// did not take.
Result<size_t> send_further_pieces(Port port, std::span<const Bytes> pieces) {
  size_t sent = 0;
  while (port.read_byte() == kSendMore && sent < pieces.size()) {
    QOR_CHECK(port.write(pieces[sent]));
    ++sent;
  }
  return pieces.size() - sent;
}

}  // namespace

Status store_emulated_record(Reader& reader, const Record& record) {
  QOR_CHECK(check_size(record.payload.size(), QOR_EMULATION_MAX_PAYLOAD));
  QOR_TRY(area, area_with(encode(record), kStoredAreaSize));
  return reader.send({kWriteMessage}, Block{}.le16(area.size()).bytes(area));
}

Status store_emulated_record_with_app(Reader& reader, Record record, ByteView package_name) {
  QOR_CHECK(
      check_size(record.payload.size() + package_name.size(), QOR_EMULATION_MAX_PAYLOAD_WITH_AAR));
  Record app = make_record(kAndroidApp.tnf, as_bytes(kAndroidApp.type), {}, package_name);
  record.header = placed(record.header, true, false);
  app.header = placed(app.header, !record.has_content(), true);

  QOR_TRY(area, area_with(ByteWriter{}.bytes(encode(record)).bytes(encode(app)), kStoredAreaSize));
  area.resize(kStoredAreaSize);
  area.push_back(crc8(area));
  return write_eeprom(reader, kStoredAreaAddress, area);
}

Status load_emulated_record(Reader& reader, const Record& record) {
  QOR_CHECK(check_size(record.payload.size(), QOR_EMULATION_MAX_RAM_PAYLOAD));
  QOR_TRY(area, area_with(encode(record), kRamAreaSize));
  const ByteView first = at_most(area, kPieceSize);
  Block block;
  block.le16(area.size()).bytes(first);
  const std::vector<Bytes> further =
      counted_pieces(ByteView{area}.subspan(first.size()), kPieceSize);
  QOR_CHECK(reader.begin_with_block({kWriteMessage, kInRam}, block));
  QOR_TRY(unsent, send_further_pieces(reader.port(), further));
  QOR_CHECK(reader.read_final(kWriteMessage));
  if (unsent != 0) return fail(QOR_COMMUNICATION_ERROR);
  return {};
}

}  // namespace qor::ndef
