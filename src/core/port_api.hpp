// The C shapes of the port, tty, socket and USB functions.
#pragma once

#include <qor/lowlevel/tty.h>

#include "core/network_link.hpp"
#include "core/reader.hpp"

namespace qor::port_api {

// After QOR_COMMUNICATION_BREAK, `count` still tells how many bytes came.
Status read_once(Reader& reader, ByteSpan buffer, uint32_t& count);
Status set_timeout(Reader& reader, uint32_t milliseconds);
Status available(Reader& reader, uint32_t& count);
// `connected` becomes 1 only once a ping has been answered.
Status still_connected(QOR_HANDLE* handle, uint32_t& connected);
Status open_counting_bridges(Reader& reader, int* bridge_count, std::string_view name,
                             uint32_t speed_class, uint32_t port_kind);

// These two give 0 or -2.
int open_tty(Reader& reader, std::string_view path, uint32_t speed_index);
// The model index is stored only if the link opened.
int open_tty_for_model(Reader& reader, std::string_view path, uint32_t speed_index,
                       int model_index);
bool becomes_readable(int fd);
// Gives 0 even when no port was found; `list.count` tells.
int find_ports(QOR_PORT_LIST& list);
// Null prints a list made on the spot.
void print_ports(const QOR_PORT_LIST* list);
int find_usb_devices(std::string_view vendor_id, std::span<QOR_USB_DEVICE> records);

Transport transport_of(uint32_t port_interface);

}  // namespace qor::port_api
