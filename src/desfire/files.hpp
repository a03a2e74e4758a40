// Creating and deleting files, of every kind.
#pragma once

#include "desfire/exchange.hpp"
#include "iso14443_4/ntag424/file_settings.hpp"

namespace qor::desfire {

using ntag424::AccessRights;

// In a file's communication settings: secure dynamic messaging is on.
inline constexpr uint8_t kSdmEnabled = 0x40;

// A file, and the settings that it is to have.
struct FileSetup {
  uint32_t aid;
  uint8_t number;
  AccessRights rights;
  DesfireCommSettings comm_settings;

  FileSetup with_sdm(bool enable = true) const {
    return {aid, number, rights, low_byte(enable ? comm_settings | kSdmEnabled : comm_settings)};
  }
};

// The file and its settings, for the frames that have nothing in between.
Block settings_fields(const FileSetup& file);

struct ValueSetup {
  int32_t lower_limit;
  int32_t upper_limit;
  int32_t value;
  uint8_t limited_credit;
};

// An ISO file id of 0 stands for none.
Result<Report> create_standard_file(Reader& reader, const Key& key, const FileSetup& file,
                                    uint32_t size, uint16_t iso_file_id = 0);
Result<Report> create_backup_file(Reader& reader, const Key& key, const FileSetup& file,
                                  uint32_t size);
Result<Report> create_value_file(Reader& reader, const Key& key, const FileSetup& file,
                                 const ValueSetup& setup);
// `kind` is a DesfireRecordFileKind.
Result<Report> create_record_file(Reader& reader, const Key& key, const FileSetup& file,
                                  uint8_t kind, uint32_t record_size, uint32_t max_records);
Result<Report> create_trans_mac_file(Reader& reader, const Key& key, const FileSetup& file,
                                     FixedView<16> trans_mac_key);

Result<Report> delete_file(Reader& reader, const Key& key, uint32_t aid, uint8_t number);

}  // namespace qor::desfire
