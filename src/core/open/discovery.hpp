// Finding networked readers with a UDP probe.
#pragma once

#include <string>
#include <vector>

#include "core/open/open.hpp"

namespace qor {

// The port name is none, a reader's serial number or an address; the argument, if there is one, is
// the serial number that the reader must have.
Status open_discovered(Reader& reader, const OpenOptions& options);

// The reader with this serial number, or any for an empty one. Failing that, and if allowed, a
// reader on a local link.
Status open_discovered_or_local(Reader& reader, std::string_view serial, bool try_local);

// The hosts of the local network that answer a broadcast to this port as a reader does.
std::vector<std::string> find_reader_hosts(uint16_t reader_port, uint16_t local_port);

// The local network's broadcast address. Lasts until this thread's next call.
const char* broadcast_address_text();

}  // namespace qor
