// The data fields of ChangeFileSettings and GetFileSettings, as the NTAG 424 DNA and DESFire Light
// data sheets lay them out. Key numbers are cut to 4 bits and offsets to 24.
#pragma once

#include <optional>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::ntag424 {

inline constexpr uint8_t kFreeAccess = 0xE;
inline constexpr uint8_t kNoAccess = 0xF;

struct AccessRights {
  uint8_t read = 0;
  uint8_t write = 0;
  uint8_t read_write = 0;
  uint8_t change = 0;

  static AccessRights unpack(uint16_t packed);
  // Travels least significant byte first.
  uint16_t pack() const;
};

// What every kind of file has.
struct FileAccess {
  uint8_t comm_mode = 0;
  AccessRights rights;
};

// Secure dynamic messaging. The switches and keys decide which of the numbers travel.
struct SdmSettings {
  bool uid_mirror = false;
  bool counter_mirror = false;
  bool counter_limit_on = false;
  bool enc_file_data = false;
  uint8_t meta_read_key = 0;
  uint8_t file_read_key = 0;
  uint8_t counter_retrieve_key = 0;
  uint32_t uid_offset = 0;
  uint32_t counter_offset = 0;
  uint32_t picc_data_offset = 0;
  uint32_t mac_input_offset = 0;
  uint32_t enc_offset = 0;
  uint32_t enc_length = 0;
  uint32_t mac_offset = 0;
  uint32_t counter_limit = 0;
  bool tt_status_mirror = false;  // TagTamper chips only
  uint32_t tt_status_offset = 0;

  bool operator==(const SdmSettings&) const = default;
};

struct TransactionMacOptions {
  bool option = false;
  bool counter_limit_on = false;
  uint32_t counter_limit = 0;
};

struct FileSettings {
  uint8_t type = 0;
  FileAccess access;
  bool sdm_enabled = false;
  uint32_t size = 0;
  SdmSettings sdm;
};

// Only the members that belong to the file's type are filled.
struct LightFileSettings {
  uint8_t type = 0;
  std::optional<FileAccess> access;  // none for an unknown type

  uint32_t size = 0;

  int32_t lower_limit = 0;
  int32_t upper_limit = 0;
  int32_t limited_credit_value = 0;
  bool limited_credit_on = false;
  bool free_get_value = false;

  uint32_t record_size = 0;
  uint32_t max_records = 0;
  uint32_t current_records = 0;

  TransactionMacOptions transaction_mac;
  uint8_t mac_key_option = 0;
  uint8_t mac_key_version = 0;
};

// The SDM part alone, from its options byte on. Decoding keeps what there is of a part that ends
// early, and leaves the rest 0.
Bytes encode_sdm(SdmSettings sdm);
SdmSettings decode_sdm(ByteView bytes);
// DESFire EV3 files lay theirs out the same, less the tamper status option and its offset. Decoding
// theirs stops at the first field that does not fit, and takes the encrypted data's offset and
// length together or not at all.
SdmSettings decode_desfire_sdm(ByteView bytes);

Bytes encode_standard_file(FileAccess access);
Bytes encode_sdm_file(FileAccess access, const SdmSettings& sdm);
Bytes encode_transaction_mac_file(FileAccess access, TransactionMacOptions options);

// An answer too short for its file type is QOR_COMMUNICATION_ERROR.
Result<FileSettings> decode_file_settings(ByteView answer);
// The same with decode_desfire_sdm().
Result<FileSettings> decode_desfire_standard_file(ByteView answer);
Result<LightFileSettings> decode_light_file_settings(ByteView answer);
// A full DESFire also has backup and linear record files. `access` is there for any type, and
// `transaction_mac` is not filled.
Result<LightFileSettings> decode_desfire_file_settings(ByteView answer);

}  // namespace qor::ntag424
