// FTDI bridges as the reader layer sees them. Failures are the driver's own statuses.
#pragma once

#include <string>
#include <vector>

#include <qor/handle.h>

#include "link/ftdi.hpp"

namespace qor {

struct FtdiDevice {
  std::string serial;
  std::string description;
  bool networked = false;
  bool rts_inverted = false;  // these two for other ports only
  bool rts_known = false;
};

struct FtdiDevices {
  std::vector<FtdiDevice> readers;
  std::vector<FtdiDevice> other_ports;
};

// Where in its USB description a device must name a reader family.
enum class FamilyWord { Anywhere, First };

Result<FtdiDevices> list_ftdi_devices(FamilyWord place = FamilyWord::Anywhere);
Result<int> count_ftdi_devices();

// Opens the first bridge that can be opened.
Result<ftdi::Handle> open_first_bridge(uint32_t bits_per_second, Milliseconds read_timeout);

// Up to four tries each. They give the number of bytes that were not moved.
Result<size_t> write_with_retries(ftdi::Handle bridge, ByteView bytes);
Result<size_t> read_with_retries(ftdi::Handle bridge, ByteSpan buffer);

// Whether the bridge reports a break or a framing error.
bool take_frame_error(const QOR_HANDLE& handle);

}  // namespace qor
