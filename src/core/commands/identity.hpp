// Who the reader is.
#pragma once

#include "core/reader.hpp"

namespace qor {

struct Version {
  uint8_t major;
  uint8_t minor;
};

struct ProMode {
  uint32_t mode;
  uint32_t parameters;
};

using SerialText = ByteArray<8>;

Result<uint32_t> read_reader_type(Reader& reader);
Result<uint32_t> read_serial_number(Reader& reader);
Result<SerialText> read_serial_text(Reader& reader);
Result<Version> read_firmware_version(Reader& reader);
Result<Version> read_hardware_version(Reader& reader);
Result<uint8_t> read_build_number(Reader& reader);
Result<ProMode> read_pro_mode(Reader& reader);
Status write_pro_mode(Reader& reader, uint32_t mode);

// The cheapest exchange that shows the reader is there.
Status ping(Reader& reader);

}  // namespace qor
