#include "desfire/applications.hpp"

namespace qor::desfire {
namespace {

constexpr DesfireReaderCommand kCreateApplication{0x84};
constexpr DesfireReaderCommand kDeleteApplication{0x89};

// In PAR0 of kCreateApplication.
constexpr uint8_t kHasIsoFileId = 0x40;
constexpr uint8_t kHasDfName = 0x80;

}  // namespace

Result<Report> create_application(Reader& reader, const Key& key,
                                  const NewApplication& application) {
  Request request{kCreateApplication, application.key_type, application.ascd};
  Block fields;
  fields.le24(application.aid).u8(key.auth_flag);
  fields.u8(application.key_settings).u8(application.key_count);

  Block iso_fields;
  if (application.iso_file_id != 0) {
    request.par0 |= kHasIsoFileId;
    iso_fields.le16(application.iso_file_id);
  }
  if (!application.df_name.empty()) {
    request.par0 |= kHasDfName;
    iso_fields.counted(1, application.df_name);
  }
  return run(reader, frame(request, key, fields, iso_fields));
}

Result<Report> delete_application(Reader& reader, const Key& key, uint32_t aid,
                                  bool by_application_master) {
  return run(reader, frame({kDeleteApplication, by_application_master}, key, Block{}.le24(aid)));
}

}  // namespace qor::desfire
