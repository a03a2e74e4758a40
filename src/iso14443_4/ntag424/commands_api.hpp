// The outputs of <qor/ntag424.h> that are cleared first, and the settings as rows of outputs.
#pragma once

#include <tuple>

#include "card/signature.hpp"
#include "iso14443_4/ntag424/commands.hpp"
#include "iso14443_4/ntag424/file_settings.hpp"

namespace qor::ntag424::api {

Status read_uid(Reader& reader, const Key& key, uint8_t key_no, std::span<uint8_t, 7> uid);
Status read_counter(Reader& reader, const Key& key, uint8_t file_no, uint8_t key_no,
                    uint32_t& counter);
Result<CardSignature> read_uid_and_signature(Reader& reader, const Key& key, uint8_t key_no,
                                             std::span<uint8_t, 7> uid);

// Each row lists its values in the order of the function's outputs.

inline auto standard_row(const FileSettings& file) {
  const AccessRights& keys = file.access.rights;
  const SdmSettings& sdm = file.sdm;
  return std::tuple{file.type,
                    file.access.comm_mode,
                    file.sdm_enabled,
                    file.size,
                    keys.read,
                    keys.write,
                    keys.read_write,
                    keys.change,
                    sdm.uid_mirror,
                    sdm.counter_mirror,
                    sdm.counter_limit_on,
                    sdm.enc_file_data,
                    sdm.meta_read_key,
                    sdm.file_read_key,
                    sdm.counter_retrieve_key,
                    sdm.uid_offset,
                    sdm.counter_offset,
                    sdm.picc_data_offset,
                    sdm.mac_input_offset,
                    sdm.enc_offset,
                    sdm.enc_length,
                    sdm.mac_offset,
                    sdm.counter_limit};
}

inline auto tag_tamper_row(const FileSettings& file) {
  return std::tuple_cat(standard_row(file),
                        std::tuple{file.sdm.tt_status_mirror, file.sdm.tt_status_offset});
}

inline auto light_row(const LightFileSettings& file) {
  const auto known = [&](uint8_t value) {
    return file.access ? std::optional{value} : std::nullopt;
  };
  const auto [comm_mode, keys] = file.access.value_or(FileAccess{});
  const TransactionMacOptions& mac = file.transaction_mac;
  return std::tuple{file.type,
                    known(comm_mode),
                    known(keys.read),
                    known(keys.write),
                    known(keys.read_write),
                    known(keys.change),
                    file.size,
                    file.lower_limit,
                    file.upper_limit,
                    file.limited_credit_value,
                    file.limited_credit_on,
                    file.free_get_value,
                    file.record_size,
                    file.max_records,
                    file.current_records,
                    mac.option,
                    mac.counter_limit_on,
                    file.mac_key_option,
                    file.mac_key_version,
                    mac.counter_limit};
}

template <class Row>
Result<Row> read_row(Reader& reader, uint8_t file_no, Row (*row_of)(const FileSettings&)) {
  QOR_TRY(answer, get_file_settings(reader, CardKind::Ntag424, file_no));
  QOR_TRY(file, decode_file_settings(answer));
  return row_of(file);
}

Result<decltype(light_row({}))> read_light_row(Reader& reader, uint8_t file_no);

}  // namespace qor::ntag424::api
