// What the reader tells about its own condition.
#pragma once

#include "core/reader.hpp"

namespace qor {

struct I2cDevices {
  uint8_t count;
  uint32_t devices;
};

// Also asks a reader that is asleep.
Result<ByteArray<4>> read_reader_status(Reader& reader);
Result<Bytes> read_extended_status(Reader& reader);

Result<uint32_t> read_service_data(Reader& reader);
Status write_service_data(Reader& reader, FixedView<4> data);

Result<I2cDevices> read_i2c_devices(Reader& reader);
Result<bool> read_lock_status(Reader& reader);

}  // namespace qor
