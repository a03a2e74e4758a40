#include "iso14443_4/ntag424/file_settings.hpp"

#include <optional>
#include <vector>

#include "base/byte_reader.hpp"
#include "base/byte_writer.hpp"

namespace qor::ntag424 {
namespace {

// The file option byte.
constexpr uint8_t kCommModeMask = 0x03;
constexpr uint8_t kTransactionMacOption = 0x10;
constexpr uint8_t kTransactionCounterLimit = 0x20;
constexpr uint8_t kSdmEnabled = 0x40;

// The SDM options byte.
constexpr uint8_t kAsciiEncoding = 0x01;
constexpr uint8_t kTamperStatusMirror = 0x08;
constexpr uint8_t kEncryptedFileData = 0x10;
constexpr uint8_t kCounterLimit = 0x20;
constexpr uint8_t kCounterMirror = 0x40;
constexpr uint8_t kUidMirror = 0x80;

enum FileType : uint8_t {
  kStandard,
  kBackup,
  kValue,
  kLinearRecord,
  kCyclicRecord,
  kTransactionMac
};

constexpr uint8_t nibble(unsigned value) { return value & 0x0F; }
constexpr uint8_t nibbles(uint8_t high, uint8_t low) { return low_byte(high << 4 | nibble(low)); }
constexpr uint8_t flag_if(bool on, uint8_t flag) { return on ? flag : 0; }

// One or more 3-byte fields. The encrypted data's offset and length make one group, which a DESFire
// decoder takes whole or not at all.
using FieldGroup = std::vector<uint32_t*>;
constexpr size_t kFieldSize = 3;

// The groups that these switches and keys call for, in the order in which they travel.
std::vector<FieldGroup> present_fields(SdmSettings& sdm) {
  const bool plain_picc_data = nibble(sdm.meta_read_key) == kFreeAccess;
  const bool encrypted_picc_data = nibble(sdm.meta_read_key) < kFreeAccess;
  const bool mac = nibble(sdm.file_read_key) != kNoAccess;
  std::pair<bool, FieldGroup> layout[] = {
      {plain_picc_data && sdm.uid_mirror, {&sdm.uid_offset}},
      {plain_picc_data && sdm.counter_mirror, {&sdm.counter_offset}},
      {encrypted_picc_data, {&sdm.picc_data_offset}},
      {sdm.tt_status_mirror, {&sdm.tt_status_offset}},
      {mac, {&sdm.mac_input_offset}},
      {mac && sdm.enc_file_data, {&sdm.enc_offset, &sdm.enc_length}},
      {mac, {&sdm.mac_offset}},
      {sdm.counter_limit_on, {&sdm.counter_limit}},
  };
  std::vector<FieldGroup> groups;
  for (auto& [present, group] : layout) {
    if (present) groups.push_back(std::move(group));
  }
  return groups;
}

// The options byte and the keys, which come before the fields.
std::optional<SdmSettings> decode_sdm_head(ByteReader& fields) {
  const auto head = fields.array<3>();
  if (!head) return std::nullopt;
  const auto [options, counter_key, read_keys] = *head;
  return SdmSettings{.uid_mirror = (options & kUidMirror) != 0,
                     .counter_mirror = (options & kCounterMirror) != 0,
                     .counter_limit_on = (options & kCounterLimit) != 0,
                     .enc_file_data = (options & kEncryptedFileData) != 0,
                     .meta_read_key = nibble(read_keys >> 4),
                     .file_read_key = nibble(read_keys),
                     .counter_retrieve_key = nibble(counter_key),
                     .tt_status_mirror = (options & kTamperStatusMirror) != 0};
}

ByteWriter encode_head(FileAccess access, uint8_t options) {
  return ByteWriter{}.u8((access.comm_mode & kCommModeMask) | options).le16(access.rights.pack());
}

struct Head {
  uint8_t options;
  FileAccess access;
};

Result<Head> decode_head(ByteReader& fields) {
  QOR_TRY(options, fields.u8());
  QOR_TRY(rights, fields.le16());
  return Head{options, {low_byte(options & kCommModeMask), AccessRights::unpack(rights)}};
}

Status decode_standard_file(ByteReader& fields, uint8_t, LightFileSettings& file) {
  QOR_TRY(size, fields.le24());
  file.size = size;
  return {};
}

Status decode_value_file(ByteReader& fields, uint8_t, LightFileSettings& file) {
  for (int32_t* field : {&file.lower_limit, &file.upper_limit, &file.limited_credit_value}) {
    QOR_TRY(value, fields.le32());
    *field = static_cast<int32_t>(value);
  }
  QOR_TRY(flags, fields.u8());
  file.limited_credit_on = (flags & 0x01) != 0;
  file.free_get_value = (flags & 0x02) != 0;
  return {};
}

Status decode_record_file(ByteReader& fields, uint8_t, LightFileSettings& file) {
  for (uint32_t* field : {&file.record_size, &file.max_records, &file.current_records}) {
    QOR_TRY(value, fields.le24());
    *field = value;
  }
  return {};
}

Status decode_transaction_mac_file(ByteReader& fields, uint8_t options, LightFileSettings& file) {
  QOR_TRY(key, fields.array<2>());
  file.mac_key_option = key[0] & 0x03;
  file.mac_key_version = key[1];
  file.transaction_mac.option = (options & kTransactionMacOption) != 0;
  file.transaction_mac.counter_limit_on = (options & kTransactionCounterLimit) != 0;
  if (!file.transaction_mac.counter_limit_on) return {};
  QOR_TRY(limit, fields.le32());
  file.transaction_mac.counter_limit = limit;
  return {};
}

using BodyDecoder = Status (*)(ByteReader& fields, uint8_t options, LightFileSettings& file);

BodyDecoder body_decoder(uint8_t type) {
  switch (type) {
    case kStandard:
      return decode_standard_file;
    case kValue:
      return decode_value_file;
    case kCyclicRecord:
      return decode_record_file;
    case kTransactionMac:
      return decode_transaction_mac_file;
    default:
      return nullptr;
  }
}

Result<FileSettings> decode_sdm_file(ByteView answer, SdmSettings (*decode_part)(ByteView)) {
  ByteReader fields{answer};
  QOR_TRY(type, fields.u8());
  QOR_TRY(head, decode_head(fields));
  QOR_TRY(size, fields.le24());
  return FileSettings{type, head.access, (head.options & kSdmEnabled) != 0, size,
                      decode_part(fields.rest())};
}

}  // namespace

AccessRights AccessRights::unpack(uint16_t packed) {
  return {nibble(packed >> 12), nibble(packed >> 8), nibble(packed >> 4), nibble(packed)};
}

uint16_t AccessRights::pack() const {
  return static_cast<uint16_t>(nibbles(read, write) << 8 | nibbles(read_write, change));
}

Bytes encode_sdm(SdmSettings sdm) {
  ByteWriter out;
  out.u8(kAsciiEncoding | flag_if(sdm.uid_mirror, kUidMirror) |
         flag_if(sdm.counter_mirror, kCounterMirror) |
         flag_if(sdm.counter_limit_on, kCounterLimit) |
         flag_if(sdm.enc_file_data, kEncryptedFileData) |
         flag_if(sdm.tt_status_mirror, kTamperStatusMirror));
  out.u8(nibbles(kNoAccess, sdm.counter_retrieve_key));
  out.u8(nibbles(sdm.meta_read_key, sdm.file_read_key));
  for (const FieldGroup& group : present_fields(sdm)) {
    for (const uint32_t* field : group) out.le24(*field);
  }
  return out.take();
}

SdmSettings decode_sdm(ByteView bytes) {
  ByteReader fields{bytes};
  std::optional<SdmSettings> sdm = decode_sdm_head(fields);
  if (!sdm) return {};
  for (const FieldGroup& group : present_fields(*sdm)) {
    for (uint32_t* field : group) *field = fields.le24().value_or(0);
  }
  return *sdm;
}

SdmSettings decode_desfire_sdm(ByteView bytes) {
  ByteReader fields{bytes};
  std::optional<SdmSettings> sdm = decode_sdm_head(fields);
  if (!sdm) return {};
  sdm->tt_status_mirror = false;
  for (const FieldGroup& group : present_fields(*sdm)) {
    if (fields.rest().size() < kFieldSize * group.size()) break;
    for (uint32_t* field : group) *field = fields.le24().value_or(0);
  }
  return *sdm;
}

Bytes encode_standard_file(FileAccess access) { return encode_head(access, 0).take(); }

Bytes encode_sdm_file(FileAccess access, const SdmSettings& sdm) {
  return encode_head(access, kSdmEnabled).bytes(encode_sdm(sdm)).take();
}

Bytes encode_transaction_mac_file(FileAccess access, TransactionMacOptions options) {
  access.rights.write = kNoAccess;
  ByteWriter out =
      encode_head(access, flag_if(options.option, kTransactionMacOption) |
                              flag_if(options.counter_limit_on, kTransactionCounterLimit));
  if (options.counter_limit_on) out.le32(options.counter_limit);
  return out.take();
}

Result<FileSettings> decode_file_settings(ByteView answer) {
  return decode_sdm_file(answer, decode_sdm);
}

Result<FileSettings> decode_desfire_standard_file(ByteView answer) {
  return decode_sdm_file(answer, decode_desfire_sdm);
}

Result<LightFileSettings> decode_light_file_settings(ByteView answer) {
  ByteReader fields{answer};
  QOR_TRY(type, fields.u8());
  LightFileSettings file{.type = type};
  const BodyDecoder decode_body = body_decoder(type);
  if (!decode_body) return file;
  QOR_TRY(head, decode_head(fields));
  file.access = head.access;
  QOR_CHECK(decode_body(fields, head.options, file));
  return file;
}

Result<LightFileSettings> decode_desfire_file_settings(ByteView answer) {
  ByteReader fields{answer};
  QOR_TRY(type, fields.u8());
  QOR_TRY(head, decode_head(fields));
  LightFileSettings file{type, head.access};
  if (type == kBackup) type = kStandard;
  if (type == kLinearRecord) type = kCyclicRecord;
  if (const BodyDecoder decode_body = body_decoder(type)) QOR_CHECK(decode_body(fields, 0, file));
  return file;
}

}  // namespace qor::ntag424
