// The C shapes of the FTDI functions.
#pragma once

#include <qor/lowlevel/ftdi.h>

#include "core/ftdi_link.hpp"

namespace qor::ftdi_api {

// The value, or minus the driver's status.
int device_count();
// 0, minus the number of missing bytes, or the driver's status.
int shortfall(const Result<size_t>& missing);

Status check_rts(ftdi::Handle bridge, int& inverted);
Status open(uint32_t bits_per_second, uint32_t read_timeout_ms, void*& bridge);

Status list(uint8_t& reader_count, QOR_FTDI_DEVICE*& readers, uint8_t& port_count,
            QOR_FTDI_DEVICE*& ports);
Status count(uint8_t& reader_count, uint8_t& port_count);
std::vector<FtdiDevice> from_list(const QOR_FTDI_DEVICE* first, size_t count);
bool has_com_name(std::string_view name, const QOR_FTDI_DEVICE* first, size_t count);

// On failure the numbers are 0.
Status driver_version(ftdi::Handle bridge, std::span<char> text, uint8_t& major, uint8_t& minor,
                      uint8_t& build);
Result<std::string> driver_version_text(ftdi::Handle bridge);

}  // namespace qor::ftdi_api
