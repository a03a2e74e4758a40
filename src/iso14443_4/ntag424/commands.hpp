// NTAG 424 DNA and DESFire Light commands for which the reader authenticates and does the secure
// messaging.
#pragma once

#include "core/reader.hpp"

namespace qor::ntag424 {

// The AES key that the reader authenticates with.
struct Key {
  static Key given(FixedView<16> bytes) { return {0, 0, bytes}; }
  static Key in_reader(uint8_t slot) { return {1, slot, {}}; }
  static Key none() { return {255, 0, {}}; }

  uint8_t source;
  uint8_t slot;
  Secret<16> bytes;
};

enum class CardKind : uint8_t { Ntag424 = 1, DesfireLight = 2 };

// A file, and what the reader needs to know to get at its settings.
struct FileTarget {
  CardKind kind;
  uint8_t file_no;
  uint8_t key_no;
  uint8_t comm_mode;  // the present one
};

struct TamperStatus {
  uint8_t permanent;
  uint8_t current;
};

using Uid = ByteArray<7>;

Status set_global_parameters(Reader& reader, ByteArray<3> parameters);

// The settings as the card has them: see file_settings.hpp.
Result<Bytes> get_file_settings(Reader& reader, CardKind kind, uint8_t file_no);
Status change_file_settings(Reader& reader, const Key& key, FileTarget file, ByteView settings);

Status set_configuration(Reader& reader, const Key& key, CardKind kind, uint8_t option,
                         ByteView data);
Status set_random_id(Reader& reader, const Key& key, bool on);
Status enable_tag_tamper(Reader& reader, const Key& key, uint8_t flag);

Status change_key(Reader& reader, const Key& key, uint8_t key_no, FixedView<16> new_key,
                  FixedView<16> old_key);
Status delete_transaction_mac_file(Reader& reader, const Key& key, uint8_t file_no);

Result<Uid> get_uid(Reader& reader, const Key& key, uint8_t key_no);
// Least significant byte first.
Result<ByteArray<3>> get_read_counter(Reader& reader, const Key& key, uint8_t file_no,
                                      uint8_t key_no);
Result<TamperStatus> get_tamper_status(Reader& reader, const Key& key, uint8_t key_no);

}  // namespace qor::ntag424
