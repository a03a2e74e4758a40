#include "desfire/contents.hpp"

namespace qor::desfire {
namespace {

constexpr DesfireReaderCommand kClearRecords{0x6D};
constexpr DesfireReaderCommand kWriteStandardData{0x82};
constexpr DesfireReaderCommand kReadData{0x83};
constexpr DesfireReaderCommand kWriteRecord{0x98};
constexpr DesfireReaderCommand kReadRecords{0x99};
constexpr DesfireReaderCommand kReadValue{0x9A};
constexpr DesfireReaderCommand kIncreaseValue{0x9B};
constexpr DesfireReaderCommand kDecreaseValue{0x9C};
constexpr DesfireReaderCommand kWriteBackupData{0xC9};

// `range` says which part of the file is meant; a value file has no parts.
Block access_fields(const Key& key, const FileAccess& file, ByteView range = {}) {
  Block fields;
  fields.le24(file.aid).u8(file.key_number).u8(file.number).u8(key.auth_flag);
  return fields.bytes(range).u8(file.comm_settings);
}

Result<Reply> write(Reader& reader, Request request, const Key& key, const FileAccess& file,
                    uint16_t offset, ByteView data) {
  const ByteView first = at_most(data, kPieceSize);
  Block fields = access_fields(key, file, Block{}.le16(offset).le16(data.size()));
  fields.bytes(first);
  return exchange_writing(reader, frame(request, key, fields), data.subspan(first.size()));
}

Result<Reply> change_value(Reader& reader, Request request, const Key& key, const FileAccess& file,
                           uint32_t amount) {
  return exchange(reader, frame(request, key, access_fields(key, file).le32(amount)));
}

}  // namespace

Result<Reply> read_data(Reader& reader, const Key& key, const FileAccess& file, uint16_t offset,
                        ByteSpan data) {
  const Block fields = access_fields(key, file, Block{}.le16(offset).le16(data.size()));
  return exchange_reading(reader, frame({kReadData}, key, fields), data);
}

Result<Report> write_standard_data(Reader& reader, const Key& key, const FileAccess& file,
                                   uint16_t offset, ByteView data) {
  return report_of(write(reader, {kWriteStandardData}, key, file, offset, data));
}

Result<Report> write_backup_data(Reader& reader, const Key& key, const FileAccess& file,
                                 uint16_t offset, ByteView data) {
  return report_of(write(reader, {kWriteBackupData}, key, file, offset, data));
}

Result<ValueAnswer> read_value(Reader& reader, const Key& key, const FileAccess& file) {
  QOR_TRY(reply, exchange(reader, frame({kReadValue}, key, access_fields(key, file))));
  QOR_TRY(report, reply.report());
  ValueAnswer answer{report.card_status, report.exec_time};
  if (reply.is_refusal()) return answer;

  QOR_TRY(value, ByteReader{reply.data()}.le32());
  answer.value = static_cast<int32_t>(value);
  return answer;
}

Result<Reply> increase_value(Reader& reader, const Key& key, const FileAccess& file,
                             uint32_t amount, uint8_t option) {
  return change_value(reader, {kIncreaseValue, 0, option}, key, file, amount);
}

Result<Reply> decrease_value(Reader& reader, const Key& key, const FileAccess& file,
                             uint32_t amount, uint8_t option) {
  return change_value(reader, {kDecreaseValue, 0, option}, key, file, amount);
}

Result<Reply> read_records(Reader& reader, const Key& key, const FileAccess& file,
                           RecordRange range, ByteSpan data) {
  Block fields = access_fields(key, file, Block{}.le16(range.first).le16(range.count));
  return exchange_reading(reader, frame({kReadRecords}, key, fields.le16(range.record_size)), data);
}

Result<Reply> write_record(Reader& reader, const Key& key, const FileAccess& file, uint16_t offset,
                           ByteView data, uint8_t option) {
  return write(reader, {kWriteRecord, 0, option}, key, file, offset, data);
}

Result<Reply> clear_records(Reader& reader, const Key& key, const FileAccess& file,
                            uint8_t option) {
  Block fields;
  fields.le24(file.aid).u8(file.number).u8(key.auth_flag).u8(file.key_number);
  return exchange(reader, frame({kClearRecords, 0, option}, key, fields));
}

}  // namespace qor::desfire
