#include "desfire/file_settings_api.hpp"

#include <qor/desfire_file_settings.h>

#include "base/log.hpp"

namespace qor::desfire {
namespace {

void store(uint8_t type, const ntag424::FileAccess& access, const FileHeadOutputs& to) {
  to.type = type;
  to.comm_settings = access.comm_mode;
  to.read_key = access.rights.read;
  to.write_key = access.rights.write;
  to.read_write_key = access.rights.read_write;
  to.change_key = access.rights.change;
}

void store(const ntag424::LightFileSettings& file, const FileDetailOutputs& to) {
  to.size = file.size;
  to.lower_limit = file.lower_limit;
  to.upper_limit = file.upper_limit;
  to.limited_credit_value = file.limited_credit_value;
  to.limited_credit_on = file.limited_credit_on;
  to.record_size = file.record_size;
  to.max_records = file.max_records;
  to.current_records = file.current_records;
  to.mac_key_option = file.mac_key_option;
  to.mac_key_version = file.mac_key_version;
}

void store(const ntag424::FileSettings& file, const SdmOutputs& to) {
  to.size = file.size;
  to.enabled = file.sdm_enabled;
  to.uid_mirror = file.sdm.uid_mirror;
  to.counter_mirror = file.sdm.counter_mirror;
  to.counter_limit_on = file.sdm.counter_limit_on;
  to.enc_file_data = file.sdm.enc_file_data;
  to.meta_read_key = file.sdm.meta_read_key;
  to.file_read_key = file.sdm.file_read_key;
  to.counter_retrieve_key = file.sdm.counter_retrieve_key;
  to.uid_offset = file.sdm.uid_offset;
  to.counter_offset = file.sdm.counter_offset;
  to.picc_data_offset = file.sdm.picc_data_offset;
  to.mac_input_offset = file.sdm.mac_input_offset;
  to.enc_offset = file.sdm.enc_offset;
  to.enc_length = file.sdm.enc_length;
  to.mac_offset = file.sdm.mac_offset;
  to.counter_limit = file.sdm.counter_limit;
}

// Hands over the report, and gives the record that came with it, if any.
Result<ByteView> open_reply(const Result<Reply>& reply, ReportOutputs report) {
  if (!reply) return fail(reply.error());
  QOR_TRY(record, settings_record(*reply));
  QOR_CHECK(report.store(*reply));
  return record;
}

}  // namespace

Status deliver_settings(const Result<Reply>& reply, const FileHeadOutputs& head,
                        const FileDetailOutputs& details, ReportOutputs report) {
  store(ntag424::LightFileSettings{}, details);
  QOR_TRY(record, open_reply(reply, report));
  if (record.empty()) return {};

  QOR_TRY(file, ntag424::decode_desfire_file_settings(record));
  store(file.type, file.access.value_or(ntag424::FileAccess{}), head);
  store(file, details);
  log::dp(log::kDetail, "Statusi su: QOR: [0x%04X] card_status: [0x%04X] file type=[%d]", QOR_OK,
          report.card_status, file.type);
  return {};
}

Status deliver_sdm_settings(const Result<Reply>& reply, const FileHeadOutputs& head,
                            const SdmOutputs& sdm, ReportOutputs report) {
  store(ntag424::FileSettings{}, sdm);
  QOR_TRY(record, open_reply(reply, report));
  if (record.empty()) return {};

  head.type = record.front();
  if (record.front() != QOR_DESFIRE_STANDARD_FILE) return fail(QOR_DESFIRE_NOT_A_STANDARD_FILE);
  QOR_TRY(file, ntag424::decode_desfire_standard_file(record));
  store(file.type, file.access, head);
  store(file, sdm);
  return {};
}

Status deliver_size(const Result<Reply>& reply, uint32_t& size, ReportOutputs report) {
  size = 0;
  QOR_TRY(record, open_reply(reply, report));
  if (record.empty()) return {};

  QOR_TRY(file, ntag424::decode_desfire_file_settings(record));
  size = file.size;
  if (file.type != QOR_DESFIRE_STANDARD_FILE) return fail(DESFIRE_CARD_FILE_NOT_FOUND);
  return {};
}

}  // namespace qor::desfire
