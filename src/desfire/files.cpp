#include "desfire/files.hpp"

namespace qor::desfire {
namespace {

constexpr DesfireReaderCommand kCreateDataFile{0x85};
constexpr DesfireReaderCommand kDeleteFile{0x8A};
constexpr DesfireReaderCommand kCreateValueFile{0x8F};
constexpr DesfireReaderCommand kCreateRecordFile{0xC1};
constexpr DesfireReaderCommand kCreateTransMacFile{0xC2};

// PAR0 and PAR1 of kCreateDataFile.
constexpr uint8_t kHasIsoFileId = 0x80;
constexpr uint8_t kBackupFile = 1;

// Data, value and record files differ only in the `parameters` in the middle.
Block creation_fields(const Key& key, const FileSetup& file, ByteView parameters) {
  Block fields;
  fields.le24(file.aid).u8(file.number).le16(file.rights.pack());
  return fields.bytes(parameters).u8(key.auth_flag).u8(file.comm_settings);
}

}  // namespace

Block settings_fields(const FileSetup& file) {
  return Block{}.le24(file.aid).u8(file.number).u8(file.comm_settings).le16(file.rights.pack());
}

Result<Report> create_standard_file(Reader& reader, const Key& key, const FileSetup& file,
                                    uint32_t size, uint16_t iso_file_id) {
  Request request{kCreateDataFile};
  Block iso_fields;
  if (iso_file_id != 0) {
    request.par0 = kHasIsoFileId;
    iso_fields.le16(iso_file_id);
  }
  const Block fields = creation_fields(key, file, Block{}.le32(size));
  return run(reader, frame(request, key, fields, iso_fields));
}

Result<Report> create_backup_file(Reader& reader, const Key& key, const FileSetup& file,
                                  uint32_t size) {
  const Block fields = creation_fields(key, file, Block{}.le32(size));
  return run(reader, frame({kCreateDataFile, 0, kBackupFile}, key, fields));
}

Result<Report> create_value_file(Reader& reader, const Key& key, const FileSetup& file,
                                 const ValueSetup& setup) {
  Block parameters;
  parameters.le32(setup.lower_limit).le32(setup.upper_limit).le32(setup.value);
  parameters.u8(setup.limited_credit);
  return run(reader, frame({kCreateValueFile}, key, creation_fields(key, file, parameters)));
}

Result<Report> create_record_file(Reader& reader, const Key& key, const FileSetup& file,
                                  uint8_t kind, uint32_t record_size, uint32_t max_records) {
  const Block fields = creation_fields(key, file, Block{}.le32(record_size).le32(max_records));
  return run(reader, frame({kCreateRecordFile, 0, kind}, key, fields));
}

Result<Report> create_trans_mac_file(Reader& reader, const Key& key, const FileSetup& file,
                                     FixedView<16> trans_mac_key) {
  return run(reader, frame({kCreateTransMacFile}, key, settings_fields(file).bytes(trans_mac_key)));
}

Result<Report> delete_file(Reader& reader, const Key& key, uint32_t aid, uint8_t number) {
  return run(reader, frame({kDeleteFile}, key, Block{}.le24(aid).u8(number).u8(key.auth_flag)));
}

}  // namespace qor::desfire
