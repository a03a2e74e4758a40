#include "desfire/file_settings.hpp"

namespace qor::desfire {
namespace {

constexpr DesfireReaderCommand kGetFileSettings{0xC6};
constexpr DesfireReaderCommand kChangeFileSettings{0xCA};

}  // namespace

Result<Reply> read_file_settings(Reader& reader, const Key& key, uint32_t aid, uint8_t number) {
  return exchange(reader,
                  frame({kGetFileSettings}, key, Block{}.le24(aid).u8(number).u8(key.auth_flag)));
}

Result<ByteView> settings_record(const Reply& reply) {
  QOR_TRY(report, reply.report());
  ByteReader fields{reply.data()};
  const uint8_t length = fields.u8().value_or(0);
  const ByteView record = at_most(fields.rest(), length);
  if (record.empty() && report.succeeded()) return fail(QOR_COMMUNICATION_ERROR);
  return record;
}

Result<Report> change_file_settings(Reader& reader, const Key& key, const FileSetup& file) {
  return run(reader, frame({kChangeFileSettings}, key, settings_fields(file)));
}

Result<Report> change_sdm_settings(Reader& reader, const Key& key, const FileSetup& file,
                                   ByteView sdm) {
  return run(reader, frame({kChangeFileSettings}, key, settings_fields(file).counted(1, sdm)));
}

}  // namespace qor::desfire
