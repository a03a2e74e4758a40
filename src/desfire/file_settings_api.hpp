// Spreads the reply of read_file_settings() over the many outputs of the C functions.
#pragma once

#include "desfire/file_settings.hpp"
#include "desfire/report_api.hpp"

namespace qor::desfire {

// Written only when the card gives the settings.
struct FileHeadOutputs {
  uint8_t& type;
  uint8_t& comm_settings;
  uint8_t& read_key;
  uint8_t& write_key;
  uint8_t& read_write_key;
  uint8_t& change_key;
};

// These and SdmOutputs are cleared whatever the outcome.
struct FileDetailOutputs {
  uint32_t& size;
  int32_t& lower_limit;
  int32_t& upper_limit;
  int32_t& limited_credit_value;
  uint8_t& limited_credit_on;
  uint32_t& record_size;
  uint32_t& max_records;
  uint32_t& current_records;
  uint8_t& mac_key_option;
  uint8_t& mac_key_version;
};

struct SdmOutputs {
  uint32_t& size;
  uint8_t& enabled;
  uint8_t& uid_mirror;
  uint8_t& counter_mirror;
  uint8_t& counter_limit_on;
  uint8_t& enc_file_data;
  uint8_t& meta_read_key;
  uint8_t& file_read_key;
  uint8_t& counter_retrieve_key;
  uint32_t& uid_offset;
  uint32_t& counter_offset;
  uint32_t& picc_data_offset;
  uint32_t& mac_input_offset;
  uint32_t& enc_offset;
  uint32_t& enc_length;
  uint32_t& mac_offset;
  uint32_t& counter_limit;
};

Status deliver_settings(const Result<Reply>& reply, const FileHeadOutputs& head,
                        const FileDetailOutputs& details, ReportOutputs report);
Status deliver_sdm_settings(const Result<Reply>& reply, const FileHeadOutputs& head,
                            const SdmOutputs& sdm, ReportOutputs report);
Status deliver_size(const Result<Reply>& reply, uint32_t& size, ReportOutputs report);

}  // namespace qor::desfire
