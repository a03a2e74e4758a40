// Applications, files and configuration of a DESFire card, driven by the host.
#pragma once

#include <optional>

#include "iso14443_4/desfire_host/exchange.hpp"

namespace qor::desfire_host {

struct NewApplication {
  uint32_t aid;
  uint8_t settings;
  uint8_t key_count;
  uint8_t key_type;  // 0x00 DES and 2K3DES, 0x40 3K3DES, 0x80 AES
};

struct IsoNames {
  bool for_files;  // whether its files have ISO identifiers too
  uint16_t file_id;
  ByteView df_name;
};

Status create_application(Reader& reader, Tag& tag, NewApplication application,
                          std::optional<IsoNames> iso = {});
// Application 0 is the card itself.
Status select_application(Reader& reader, Tag& tag, uint32_t aid);
Status format_card(Reader& reader, Tag& tag);
Status set_configuration(Reader& reader, Tag& tag, bool disable_format, bool enable_random_uid);
Result<ByteArray<7>> get_card_uid(Reader& reader, Tag& tag);

enum class DataFile : uint8_t { Standard = 0xCD, Backup = 0xCB };

struct NewFile {
  uint8_t number;
  uint8_t comm_settings;
  uint16_t access_rights;
  uint32_t size;
  std::optional<uint16_t> iso_file_id;
};

Status create_data_file(Reader& reader, Tag& tag, DataFile kind, const NewFile& file);

enum class Write : uint8_t { Data = 0x3D, Record = 0x3B };

// For a file whose communication mode the caller has not given. Usable only without a session.
inline constexpr int kUnknownMode = -1;

// Gives the number of bytes written.
Result<size_t> desfire_write_data(Reader& reader, Tag& tag, Write command, uint8_t file_no,
                                  uint32_t offset, ByteView data, int comm_mode);

}  // namespace qor::desfire_host
