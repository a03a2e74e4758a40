// The same reader over each kind of link, through the public API.
#include <optional>

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <qor/lowlevel/network.h>
#include <qor/lowlevel/open_steps.h>
#include <qor/lowlevel/port.h>
#include <qor/lowlevel/tty.h>
#include <qor/qor.h>

#include "link/net.hpp"
#include "support/descriptors.hpp"
#include "support/fixtures.hpp"
#include "support/server.hpp"

namespace qor::test {
namespace {

class Link : public ::testing::Test {
 protected:
  void TearDown() override {
    // Tests may open the default reader, which outlives the fixture, so it is closed here as well
    // as the handle.
    ReaderClose();
    Qor_Hnd_Destroy(handle);
  }

  QOR_STATUS open(const Server& on, uint32_t speed_class = QOR_SPEED_1M,
                  const char* words = kNoReset) {
    return ReaderOpenExHnd(handle, speed_class, on.port_name(), on.port_interface(), words);
  }

  // The type starts at 0 and must be 0 after a failure, whatever part of an answer has arrived.
  QOR_STATUS ask(QOR_HANDLE* whom) {
    uint32_t type = 0;
    const QOR_STATUS status = GetReaderTypeM(whom, &type);
    EXPECT_EQ(type, status == QOR_OK ? 0xD1150021 : 0);
    return status;
  }

  Firmware firmware;
  QOR_HANDLE* handle = Qor_Hnd_Create();
};

// Runs its tests over four links, on the default reader _hnd_qor and not on handle. Just one of
// bridge and server is filled, and the tests look at which one to tell FTDI from the rest.
class EachLink : public Link, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "ftdi") {
      bridge.emplace(firmware);
    } else {
      using enum Server::Link;
      server.emplace(firmware, GetParam() == "pty" ? Pty : GetParam() == "udp" ? Udp : Tcp);
    }
    ASSERT_EQ(open_default(), QOR_OK);
  }

  QOR_STATUS open_default() {
    return server ? ReaderOpenEx(0, server->port_name(), server->port_interface(), kNoReset)
                  : ReaderOpenEx(0, "FT000001", 0, nullptr);
  }

  std::optional<Bridge> bridge;
  std::optional<Server> server;
};

INSTANTIATE_TEST_SUITE_P(, EachLink, ::testing::Values("pty", "udp", "tcp", "ftdi"),
                         [](const auto& link) { return link.param; });

// Each row lists the pieces sent in place of an answer: nothing; 2 of the 5 bytes that the header
// announces; a wrong header checksum; a wrong checksum after the data; 800 bytes of noise.
TEST_P(EachLink, EachBadAnswerHasItsStatusAndTheNextCommandWorks) {
  const std::pair<std::vector<const char*>, QOR_STATUS> faults[] = {
      {{}, QOR_COMMUNICATION_BREAK},
      {{"DE 10 ED 05 00 00 ck 21 00"}, QOR_COMMUNICATION_BREAK},
      {{"DE 10 ED 05 00 00 00"}, QOR_COMMUNICATION_ERROR},
      {{"DE 10 ED 05 00 00 ck 21 00 15 D1 00"}, QOR_COMMUNICATION_ERROR},
      {{"99*200", "98*200", "97*200", "96*200"}, QOR_COMMUNICATION_ERROR},
  };
  for (const auto& fault : faults) {
    {
      const auto held = firmware.lock();
      // Spoils only the first command; returning false leaves later ones to the firmware.
      firmware.intercept = [&, first = true](const Call&) mutable {
        if (!std::exchange(first, false)) return false;
        for (const char* piece : fault.first) firmware.send(bytes(piece));
        return true;
      };
    }
    EXPECT_EQ(ask(&_hnd_qor), fault.second);
    { const auto all_sent = firmware.lock(); }
    // The lock above was taken to wait for the last piece. What is left of the bad answer must now
    // be dropped and not taken for this command's answer.
    EXPECT_EQ(ask(&_hnd_qor), QOR_OK);
  }
  const auto held = firmware.lock();
  // The callback refers to faults, a local of this test, while the firmware lives on through
  // TearDown().
  firmware.intercept = nullptr;
}

TEST_P(EachLink, APulledCableIsAStatus) {
  server ? server->unplug() : void(bridge->unplugged = true);
  const QOR_STATUS expected = bridge                ? QOR_FT_STATUS_ERROR_5
                              : GetParam() == "pty" ? QOR_COMMUNICATION_ERROR
                                                    : QOR_COMMUNICATION_BREAK;
  uint32_t connected = 1;
  // Twice: it is the second write to a closed TCP peer that raises SIGPIPE.
  EXPECT_EQ(ReaderStillConnected(&connected), expected);
  EXPECT_EQ(ReaderStillConnected(&connected), expected);
  EXPECT_EQ(connected, 0U);
}

TEST_P(EachLink, ThePortOperationsMoveBareBytes) {
  QOR_HANDLE* const port = &_hnd_qor;
  const bool serial = port->comm.use != USE_NETWORK;
  Data answer(7);
  // The answer has 7 bytes, so after a read of 4 there are 3 waiting. A network link refuses to
  // tell the number and sets it to 0, yet it must still have those 3 for the next read.
  ASSERT_EQ(PortWrite(port, bytes("55 29 AA 00 00 00 ck").data(), 7), QOR_OK);
  ASSERT_EQ(PortRead(port, answer.data(), 4), QOR_OK);
  uint32_t waiting = 99;
  EXPECT_EQ(PortGetAvailable(port, &waiting), serial ? QOR_OK : QOR_PARAMETERS_ERROR);
  EXPECT_EQ(waiting, serial ? 3U : 0U);
  ASSERT_EQ(PortRead(port, answer.data() + 4, 3), QOR_OK);
  EXPECT_EQ(answer, bytes("DE 29 ED 00 05 00 ck"));

  EXPECT_EQ(PortSetBaudRate(port, 9600), serial ? QOR_OK : QOR_COMMUNICATION_ERROR);
  EXPECT_EQ(PortClose(port), QOR_OK);
  EXPECT_NE(PortWrite(port, answer.data(), 7), QOR_OK);
}

TEST_P(EachLink, OpeningAgainLeaksNothingAndSwitchesCardReportsOff) {
  const size_t before = open_descriptors();
  // Nothing is closed in between, so each open has to give up the descriptor of the one before.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(open_default(), QOR_OK);
  EXPECT_EQ(open_descriptors(), before);
  const auto held = firmware.lock();
  EXPECT_EQ(firmware.calls.back().code, 0x3D);
  EXPECT_EQ(firmware.calls.back().par0, 0);
}

// The copy keeps the old descriptor's number, which the new link may now have. Using the copy or
// closing it, even twice, must not reach that link.
TEST_P(EachLink, AClosedCopyNeverTouchesWhatWasOpenedSince) {
  QOR_HANDLE copy = _hnd_qor;
  ASSERT_EQ(ReaderClose(), QOR_OK);
  ASSERT_EQ(open_default(), QOR_OK);  // likely with the same descriptor number
  EXPECT_NE(ask(&copy), QOR_OK);
  ReaderCloseM(&copy);
  ReaderCloseM(&copy);
  EXPECT_EQ(ask(&_hnd_qor), QOR_OK);
}

TEST_F(Link, TheDefaultReaderIsClosedUntilItIsSet) {
  const Server server{firmware, Server::Link::Pty};
  _hnd_qor = {};
  EXPECT_EQ(ask(&_hnd_qor), QOR_FT_STATUS_ERROR_2);
  ASSERT_EQ(open(server), QOR_OK);
  Qor_Hnd_SetGlobal(handle);
  // A null pointer leaves the default reader as it was.
  Qor_Hnd_SetGlobal(nullptr);
  EXPECT_EQ(ask(&_hnd_qor), QOR_OK);
}

TEST_F(Link, ATtyRunsAtTheSpeedOfItsClassOrOfTheKeyword) {
  const Server server{firmware, Server::Link::Pty};
  // A BR_ keyword overrides the class, the last one wins and unknown words are skipped: class 3
  // with BR_1000000 noise BR_9600 runs at 9'600.
  const std::tuple<uint32_t, const char*, uint32_t> cases[] = {
      {1, "", 1'000'000},
      {2, "", 115'200},
      {3, "", 250'000},
      {1, " BR_250000", 250'000},
      {3, " BR_1000000 noise BR_9600", 9'600}};
  for (const auto& [speed_class, words, expected] : cases) {
    ASSERT_EQ(open(server, speed_class, (kNoReset + std::string{words}).c_str()), QOR_OK);
    // termios2 holds the speed as a plain number, which 250'000 needs, as Linux has no B constant
    // for it.
    termios2 settings{};
    ASSERT_EQ(ioctl(handle->fd, TCGETS2, &settings), 0);
    EXPECT_EQ(settings.c_ospeed, expected);
  }
  EXPECT_EQ(get_linux_baudrate(250'000), uint32_t{B50});
  EXPECT_EQ(handle->timeout_ms, 1500U);
  // The status says not implemented, yet the handle takes the new value.
  EXPECT_EQ(PortSetTimeout(handle, 70), QOR_NOT_IMPLEMENTED);
  EXPECT_EQ(handle->timeout_ms, 70U);
}

TEST_F(Link, AFailedOpenSaysWhyAndLeavesNothingOpen) {
  const Server server{firmware, Server::Link::Pty};
  // Counted while the handle is closed. The opens that succeed below give the failing ones a link
  // that they have to close.
  const size_t before = open_descriptors();
  ASSERT_EQ(open(server), QOR_OK);
  EXPECT_EQ(rs232_serial_port_init_Hnd(handle, "/dev/none", 0), -2);

  // 5 + 507 = 512 characters, too many for a port name.
  const std::string long_name = "/dev/" + std::string(507, 'x');
  const struct {
    uint32_t speed_class;
    const char* name;
    uint32_t port_interface;
    QOR_STATUS status;
  } cases[] = {
      {1, "/dev/null", 0, QOR_READER_OPENING_ERROR},
      {1, "FT999999", 0, QOR_READER_OPENING_ERROR},
      {5, server.port_name(), 1, QOR_PARAMETERS_ERROR},
      {1, long_name.c_str(), 1, QOR_PARAMETERS_ERROR},
      {0, "127.0.0.1:1", 'T', QOR_COMMAND_FAILED},
      {0, "127.0.0.1:70000", 'U', QOR_PARAMETERS_ERROR},
      {0, "localhost", 'U', QOR_PARAMETERS_ERROR},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ReaderOpenExHnd(handle, row.speed_class, row.name, row.port_interface, nullptr),
              row.status)
        << row.name;
  }
  // 299 characters of keywords are accepted, and 300 are not.
  EXPECT_EQ(parse_open_arg(handle, std::string(299, ' ').c_str()), QOR_OK);
  ASSERT_EQ(open(server), QOR_OK);
  EXPECT_EQ(open(server, 1, std::string(300, ' ').c_str()), QOR_PARAMETERS_ERROR);
  EXPECT_EQ(open_descriptors(), before);

  {
    const auto held = firmware.lock();
    // The version is learnt only over a working link, so this open fails late and has to undo more
    // than the others.
    firmware.firmware_minor = 1;
  }
  EXPECT_EQ(open(server), QOR_COMMUNICATION_ERROR);
  EXPECT_EQ(handle->opened, 0);
  EXPECT_EQ(open_descriptors(), before);
}

TEST_F(Link, UdpHearsOnlyItsOwnReaderAndKeepsWhatIsNotYetRead) {
  const Server server{firmware, Server::Link::Udp, "127.0.0.2"};
  ASSERT_EQ(open(server), QOR_OK);
  sockaddr_in ours{};
  socklen_t size = sizeof ours;
  ASSERT_EQ(getsockname(handle->sock, reinterpret_cast<sockaddr*>(&ours), &size), 0);
  // Only the port is kept from getsockname(); the strangers send to it over loopback.
  ours.sin_addr = {htonl(INADDR_LOOPBACK)};

  // One from another host, and one from the reader's host but another port.
  const auto stranger = net::open_udp(0);  // sends from 127.0.0.1
  ASSERT_TRUE(net::send(stranger->get(), bytes("66*7"), ours));
  const Descriptor neighbour{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
  // Port 0 lets the system pick a free one, so it is not the server's.
  const net::Address readers_host = net::make_address(*net::parse_host("127.0.0.2"), 0);
  ASSERT_EQ(
      bind(neighbour.get(), reinterpret_cast<const sockaddr*>(&readers_host), sizeof readers_host),
      0);
  ASSERT_TRUE(net::send(neighbour.get(), bytes("77*7"), ours));
  // Sent after the strangers' bytes, which an unfiltered read would return first. Of these ten
  // bytes the first read takes 0 to 6, and 7 to 9 must be kept for udp_rx().
  firmware.send(counting(10));
  Data first(7);
  EXPECT_EQ(PortRead(handle, first.data(), 7), QOR_OK);
  EXPECT_EQ(first, counting(7));
  EXPECT_EQ(udp_rx(handle, 3), 3);
  EXPECT_EQ(hex({handle->rx_buf, 3}), "07 08 09");
}

}  // namespace
}  // namespace qor::test
