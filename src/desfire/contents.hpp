// Reading and changing what files hold: data, values and records.
//
// The exports differ in how strictly they take some of these answers, so those come back whole;
// contents_api.hpp judges them. `option` is a DesfireTransMacOption.
#pragma once

#include <optional>

#include "desfire/exchange.hpp"

namespace qor::desfire {

// A file, and how to get at it.
struct FileAccess {
  uint32_t aid;
  uint8_t key_number;
  uint8_t number;
  DesfireCommSettings comm_settings = 0;
};

// Each of these moves at most 65,535 bytes.
Result<Reply> read_data(Reader& reader, const Key& key, const FileAccess& file, uint16_t offset,
                        ByteSpan data);
Result<Report> write_standard_data(Reader& reader, const Key& key, const FileAccess& file,
                                   uint16_t offset, ByteView data);
Result<Report> write_backup_data(Reader& reader, const Key& key, const FileAccess& file,
                                 uint16_t offset, ByteView data);

struct ValueAnswer {
  uint16_t card_status;
  uint16_t exec_time;
  std::optional<int32_t> value;
};

Result<ValueAnswer> read_value(Reader& reader, const Key& key, const FileAccess& file);
Result<Reply> increase_value(Reader& reader, const Key& key, const FileAccess& file,
                             uint32_t amount, uint8_t option = QOR_DESFIRE_NO_TRANS_MAC);
Result<Reply> decrease_value(Reader& reader, const Key& key, const FileAccess& file,
                             uint32_t amount, uint8_t option = QOR_DESFIRE_NO_TRANS_MAC);

struct RecordRange {
  uint16_t first;
  uint16_t count;
  uint16_t record_size;
};

Result<Reply> read_records(Reader& reader, const Key& key, const FileAccess& file,
                           RecordRange range, ByteSpan data);
Result<Reply> write_record(Reader& reader, const Key& key, const FileAccess& file, uint16_t offset,
                           ByteView data, uint8_t option = QOR_DESFIRE_NO_TRANS_MAC);
Result<Reply> clear_records(Reader& reader, const Key& key, const FileAccess& file,
                            uint8_t option = QOR_DESFIRE_NO_TRANS_MAC);

}  // namespace qor::desfire
