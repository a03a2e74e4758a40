// Finding a reader without being told where it is.
#pragma once

#include "core/ftdi_link.hpp"
#include "core/reader.hpp"

namespace qor {

// Starts from a cleared handle and tries the steps below in their order. The steps leave their RTS
// mode and reset policy to the next.
Status open_any_reader(Reader& reader);
// The same into the one handle that the library keeps for the purpose.
Result<QOR_HANDLE*> open_any_reader_shared();

Status open_native_usb(Reader& reader);
Status open_kernel_ftdi(Reader& reader);
Status open_ftdi_readers(Reader& reader, const std::vector<FtdiDevice>& readers);
Status open_ftdi_ports(Reader& reader, const std::vector<FtdiDevice>& ports);
Status open_unknown_tty(Reader& reader, std::string_view path);

// Each speed class with each open argument, until one works.
Status open_tty_trying(Reader& reader, std::string_view path,
                       std::initializer_list<uint32_t> speed_classes,
                       std::initializer_list<std::string_view> arguments);

}  // namespace qor
