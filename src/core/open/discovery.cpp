/*
 * Finds networked readers by sending a UDP datagram and collecting the replies for half a second.
 * ask runs the exchange, and its callers decide through a callback which replies count and when to
 * stop. discover turns a suitable reply into an address and interface, which go back through
 * open_reader to make the real link. find_reader_hosts sends a different question and only gathers
 * the senders' addresses.
 */
#include "core/open/discovery.hpp"

#include <functional>

#include <qor/reader_list.h>

#include "base/settings.hpp"
#include "base/text.hpp"
#include "base/thread_texts.hpp"
#include "core/network_link.hpp"
#include "link/net.hpp"

namespace qor {
namespace {

constexpr uint16_t kDiscoveryPort = 8880;
constexpr uint16_t kProbePort = 55511;
constexpr auto kReplyWindow = 500ms;
constexpr size_t kReplySize = 28;
constexpr size_t kReplySizeWithoutSerial = 19;
constexpr in_addr kEveryone{INADDR_BROADCAST};

// Sends a datagram and hands over the replies, until `done` says so or the window closes.
void ask(const net::Address& whom, uint16_t local_port, ByteView question,
         const std::function<bool(ByteView reply, in_addr sender)>& done) {
  // A socket that cannot be opened or a failed send looks to the caller like silence, since done
  // is then not called.
  const auto socket = net::open_udp(local_port, net::Broadcast::Allowed);
  if (!socket || !net::send(socket->get(), question, whom)) return;
  const Deadline window{kReplyWindow};
  // The spare byte lets a datagram that is too long show up as 29 bytes, so the size checks reject
  // it instead of taking its first 28 for a whole reply.
  ByteArray<kReplySize + 1> reply;
  while (const auto received = net::receive(socket->get(), reply, window)) {
    // The reply in hand is judged before the clock, and the clock is checked after each one so
    // that a steady stream of datagrams cannot hold the loop open.
    if (done(at_most(reply, received->size), received->sender.value_or(net::Address{}).sin_addr) ||
        window.passed()) {
      return;
    }
  }
}

struct Announcement {
  std::string address;
  uint32_t port_interface;
  std::string serial;
};

std::optional<Announcement> parse_announcement(ByteView reply) {
  if (reply.size() != kReplySize && reply.size() != kReplySizeWithoutSerial) return std::nullopt;
  // A 19-byte reply gives an empty serial number, which matches only a search for any reader.
  const ByteView serial = at_most(reply.subspan(kReplySizeWithoutSerial), 8);
  return Announcement{format("%u.%u.%u.%u", reply[0], reply[1], reply[2], reply[3]), reply[6],
                      std::string{field_text(as_text(serial))}};
}

// The first reader to announce this serial number, or any for an empty one.
Result<Announcement> discover(in_addr host, std::string_view serial, uint32_t port_interface) {
  Result<Announcement> found = fail(QOR_READER_OPENING_ERROR);
  ask(net::make_address(host, kDiscoveryPort), kProbePort, ByteArray<2>{'A', 0},
      [&](ByteView reply, in_addr) {
        auto reader = parse_announcement(reply);
        if (!reader || (!serial.empty() && reader->serial != serial)) return false;
        // The caller's interface replaces the announced one before the check below, so asking for
        // a local interface finds nothing.
        if (port_interface != QOR_PORT_AUTO) reader->port_interface = port_interface;
        // Or a stranger's datagram would have us open, and reset, local ports.
        if (reader->port_interface != QOR_PORT_TCP && reader->port_interface != QOR_PORT_UDP) {
          return false;
        }
        found = *reader;
        return true;
      });
  return found;
}

Status open_announced(Reader& reader, const Announcement& announced) {
  return open_reader(reader, {QOR_SPEED_AUTO, announced.address, announced.port_interface});
}

std::string without_ports(std::string_view address) {
  return std::string{address.substr(0, address.find(':'))};
}

}  // namespace

Status open_discovered(Reader& reader, const OpenOptions& options) {
  const std::string name{options.port_name.value_or("")};
  close_link(reader);
  if (options.port_name && name.empty() && options.argument) return fail(QOR_PARAMETERS_ERROR);

  // A name with the network serial prefix is broadcast for; any other name is probed as a host,
  // with its ports cut off.
  const bool is_address = !name.empty() && !name.starts_with(settings::network_serial_prefix);
  const auto host = is_address ? net::parse_host(without_ports(name)) : kEveryone;
  if (!host) return fail(QOR_PARAMETERS_ERROR);
  QOR_TRY(announced, discover(*host, is_address ? "" : name, options.port_interface));
  // Puts back the ports that the caller gave. With host:8881:9000 the probe goes to host alone,
  // but the link uses the whole text.
  if (is_address) announced.address = name;
  QOR_CHECK(open_announced(reader, announced));
  // A wrong serial number is not yet a failure. The next open closes this link and tries port 8882
  // on the same host.
  if (!options.argument || confirm_serial(reader, *options.argument)) return {};

  // One controller may serve a second reader.
  announced.address = format("%s:%u", without_ports(announced.address).c_str(), kSecondReaderPort);
  QOR_CHECK(open_announced(reader, announced));
  return keep_if(reader, confirm_serial(reader, *options.argument));
}

Status open_discovered_or_local(Reader& reader, std::string_view serial, bool try_local) {
  close_link(reader);
  const auto announced = discover(kEveryone, serial, QOR_PORT_AUTO);
  Status opened = announced ? open_announced(reader, *announced) : status_of(announced);
  if (opened || !try_local) return opened;
  return open_reader(reader, {QOR_SPEED_1M});
}

std::vector<std::string> find_reader_hosts(uint16_t reader_port, uint16_t local_port) {
  // Not a valid command: its checksum is wrong.
  constexpr ByteArray<7> kQuestion{0x55, 0x10, 0xAA, 0x00, 0x00, 0x00, 0x16};
  std::vector<std::string> hosts;
  // Falls back to the general broadcast address when the local network's own is not known.
  const in_addr everyone = net::local_broadcast_address().value_or(kEveryone);
  ask(net::make_address(everyone, reader_port), local_port, kQuestion,
      [&](ByteView reply, in_addr sender) {
        const std::string host = net::host_text(sender);
        // Only the reply's length is checked, and a host that answers twice is listed once.
        if (reply.size() == kReplySize && std::ranges::count(hosts, host) == 0) {
          hosts.push_back(host);
        }
        return hosts.size() == QOR_MAX_LISTED_READERS;
      });
  return hosts;
}

const char* broadcast_address_text() {
  static ThreadTexts<INET_ADDRSTRLEN, 15> texts;
  return texts.put(net::host_text(net::local_broadcast_address().value_or(kEveryone)));
}

}  // namespace qor
