#include "desfire/card.hpp"

namespace qor::desfire {
namespace {

constexpr DesfireReaderCommand kGetUid{0x80};
constexpr DesfireReaderCommand kSetConfiguration{0x8B};
constexpr DesfireReaderCommand kFormatCard{0x8C};
constexpr DesfireReaderCommand kFreeMemory{0x8D};
constexpr DesfireReaderCommand kGetApplicationIds{0xC0};

// PAR1 of kSetConfiguration.
constexpr uint8_t kCardOption = 1;
constexpr uint8_t kApplicationOption = 2;

constexpr uint8_t kTransactionTimerOption = 5;

// The one answer in which the data come before the report. Its length says what it holds.
UidAnswer decode_uid(ByteView bytes) {
  UidAnswer answer;
  if (bytes.size() == answer.uid.size() + Report::kSize) {
    answer.uid_size = low_byte(copy_bytes(bytes, answer.uid));
  } else if (bytes.size() != Report::kSize && bytes.size() != sizeof answer.card_status) {
    return answer;
  }
  ByteReader fields{bytes.subspan(answer.uid_size)};
  answer.card_status = fields.le16().value_or(0);
  answer.exec_time = fields.le16().value_or(0);
  return answer;
}

}  // namespace

Result<UidAnswer> read_uid(Reader& reader, const Key& key, uint32_t aid, uint8_t key_number) {
  QOR_TRY(reply, exchange(reader, frame({kGetUid}, key, Block{}.le24(aid).u8(key_number))));
  return decode_uid(reply.bytes);
}

Result<FreeMemory> read_free_memory(Reader& reader) {
  QOR_TRY(reply, exchange(reader, {{kFreeMemory}}));
  QOR_TRY(report, reply.report());
  FreeMemory answer{report.card_status, report.exec_time};
  if (reply.is_refusal()) return answer;

  QOR_TRY(bytes, ByteReader{reply.data()}.le32());
  answer.bytes = bytes;
  return answer;
}

Result<ApplicationIds> read_application_ids(Reader& reader, const Key& key) {
  QOR_TRY(reply, exchange(reader, frame({kGetApplicationIds}, key, Block{}.u8(key.auth_flag))));
  QOR_TRY(report, reply.report());
  ApplicationIds answer{report.card_status, report.exec_time};
  if (reply.is_refusal()) return answer;

  ByteReader fields{reply.data()};
  QOR_TRY(count, fields.u8());
  answer.count = count;
  while (answer.aids.size() < count) {
    QOR_TRY(aid, fields.le24());
    answer.aids.push_back(aid);
  }
  return answer;
}

Result<Report> format_card(Reader& reader, const Key& key) {
  return run(reader, frame({kFormatCard}, key));
}

Result<Report> set_configuration(Reader& reader, const Key& key, uint8_t first, uint8_t second) {
  return run(reader, frame({kSetConfiguration}, key, Block{}.u8(first).u8(second)));
}

Result<Report> set_option(Reader& reader, const Key& key, uint32_t aid, uint8_t option,
                          ByteView data) {
  Block fields;
  fields.u8(option).counted(1, data);
  if (aid != 0) fields.le24(aid);
  const uint8_t scope = aid != 0 ? kApplicationOption : kCardOption;
  return run(reader, frame({kSetConfiguration, 0, scope}, key, fields));
}

Result<Report> set_transaction_timer(Reader& reader, const Key& key, uint32_t aid, uint8_t timer) {
  return set_option(reader, key, aid, kTransactionTimerOption, Block{}.fill(5).u8(timer).fill(4));
}

}  // namespace qor::desfire
