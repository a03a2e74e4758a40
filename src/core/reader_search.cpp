#include "core/reader_search.hpp"

#include <qor/reader_list.h>

#include "base/log.hpp"
#include "base/text.hpp"
#include "core/handle.hpp"
#include "core/network_link.hpp"
#include "core/open/argument.hpp"
#include "core/open/automatic.hpp"
#include "core/open/discovery.hpp"
#include "core/reader_list.hpp"
#include "core/reset.hpp"
#include "link/tty.hpp"

namespace qor::reader_list {
namespace {

// Tries candidates, each on a cleared handle, and lists those that open.
class Search {
 public:
  template <class Open>
  void consider(Open open) {
    if (found_ == QOR_MAX_LISTED_READERS) return;
    ++tried_;
    QOR_HANDLE handle;
    init_handle(handle);
    Reader reader{handle};
    if (const Status opened = keep_if(reader, open(reader)); !opened) {
      log::dp(log::kList, "----> Device[%d] => ReaderOpenExHnd() failed! = %02X", tried_,
              opened.error());
      return;
    }
    read_info(&handle);
    append_copy(&handle);
    ++found_;
  }

  int found() const { return found_; }

 private:
  int tried_ = 0;
  int found_ = 0;
};

// The answer comes within one read time-out, however slowly its bytes trickle in.
Result<std::string> ask_network_address(Reader& reader) {
  constexpr size_t kMaxLength = 31;
  QOR_CHECK(reader.port().write(as_bytes("!GET_DEVICE_IP_AD!")));
  const Deadline deadline{reader.port().timeout()};
  std::string address;
  while (address.size() <= kMaxLength) {
    QOR_TRY(byte, reader.port().read_byte());
    if (byte == '\n') return address.substr(0, address.find('\r'));
    address += static_cast<char>(byte);
    if (deadline.passed()) return fail(QOR_COMMUNICATION_BREAK);
  }
  return fail(QOR_COMMUNICATION_ERROR);
}

void prefer_network_link(Reader& reader) {
  const auto address = ask_network_address(reader);
  if (!address || *address == "0.0.0.0") return;
  QOR_HANDLE handle;
  init_handle(handle);
  Reader networked{handle};
  if (!open_networked(networked, *address)) return;
  log::dp(log::kList, "SWITCH TO UDP SUCCESSFULL!!");
  close_link(reader);
  copy_handle(handle, reader.handle());
}

}  // namespace

int rebuild_from_local_ports() {
  for (QOR_HANDLE* handle : all()) static_cast<void>(remove(handle));
  const FtdiDevices bridges = list_ftdi_devices().value_or(FtdiDevices{});
  Search search;
  for (const FtdiDevice& bridge : bridges.readers) {
    search.consider([&](Reader& reader) -> Status {
      QOR_CHECK(open_reader(reader, {QOR_SPEED_1M, bridge.serial, QOR_PORT_FTDI, kActiveOnRtsLow}));
      if (bridge.networked) prefer_network_link(reader);
      return {};
    });
  }
  // These may not be readers at all, so they are not reset.
  for (const FtdiDevice& bridge : bridges.other_ports) {
    search.consider([&](Reader& reader) {
      return open_reader(reader, {QOR_SPEED_115K, bridge.serial, QOR_PORT_FTDI, kWithoutReset});
    });
  }
  for (const std::string& path : tty::list_ports()) {
    search.consider([&](Reader& reader) {
      return open_tty_trying(reader, path, {QOR_SPEED_1M, QOR_SPEED_115K},
                             {kWithoutReset, kActiveOnRtsLow, kActiveOnRtsHigh});
    });
  }
  return search.found();
}

int add_from_local_network() {
  uint16_t local_port = 55515;
  Search search;
  for (const uint16_t port : {kReaderPort, kSecondReaderPort}) {
    for (const std::string& host : find_reader_hosts(port, local_port++)) {
      search.consider([&](Reader& reader) -> Status {
        QOR_CHECK(
            open_network(reader.handle(), format("%s:%u", host.c_str(), port), Transport::Udp));
        return probe_serial_text(reader);
      });
    }
  }
  return search.found();
}

}  // namespace qor::reader_list
