/*
 * Tests how readers are found over the network and how a networked reader on a local bridge is
 * handed over to its network link. Controller and Trickler are devices that sit in front of a
 * simulated reader: they react to one known message themselves and pass the rest on to it. The
 * tests put them behind a Server socket or a Bridge, then open by name, address or serial number,
 * or build the list.
 */
#include <qor/lowlevel/network.h>

#include "base/clock.hpp"
#include "sandbox.hpp"
#include "support/bridge.hpp"

namespace qor::test {
namespace {

using enum Server::Link;

// Stands before a reader, and answers one message by itself: one datagram for each reply.
class Controller : public Device {
 public:
  Controller(std::string_view question, std::vector<std::string> replies)
      : question_(bytes(question)), replies_(std::move(replies)) {
    reader_.connect([this](DataView data) { send(data); });
  }

 private:
  void on_bytes(DataView data) override {
    // Only a message equal to the whole question is answered here. Anything else goes to the
    // reader, whose own replies come back through the connection made in the constructor.
    if (copy(data) != question_) return reader_.receive(data);
    for (const auto& reply : replies_) send(bytes(reply));
  }
  void on_reset() override { reader_.reset(); }

  Firmware reader_;
  Data question_;
  std::vector<std::string> replies_;
};

using Discovery = Sandbox;

TEST_F(Discovery, PicksTheReaderByAddressOrSerialNumber) {
  Controller announcer{
      "'A' 00",
      {"7F 00 00 09 00 00 'U' 00*20",               // 27 bytes
       "7F 00 00 09 00 00 01 00*12 'QN000009' 00",  // not a network link
       "7F 00 00 02 00 00 'U' 00*12", "7F 00 00 03 00 00 'T' 00*12 'QN000003' 00"}};
  const Server discovery{announcer, Udp, "0.0.0.0", 8880};
  plug_socket(Udp, "127.0.0.2", 8881, "QN000002");
  plug_socket(Udp, "127.0.0.2", 8882, "QN00002B");
  plug_socket(Tcp, "127.0.0.3", 8881, "QN000003");

  // Two readers share the address 127.0.0.2. The bare address would lead to QN000002 on port 8881,
  // so QN00002B needs either its port, 8882, or the expected serial number.
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {nullptr, nullptr, "QN000002"},
      {"", nullptr, "QN000002"},
      {"QN000003", nullptr, "QN000003"},
      {"127.0.0.2:8882", nullptr, "QN00002B"},
      {"127.0.0.2", "QN00002B", "QN00002B"}};
  for (const auto& [name, expected_serial, serial] : cases) {
    EXPECT_EQ(ReaderOpenEx(QOR_SPEED_DISCOVER, name, 0, expected_serial), QOR_OK);
    EXPECT_EQ(serial_of(&_hnd_qor), serial);
  }
  EXPECT_EQ(ReaderOpenEx(4, "QN000002", 0, nullptr), QOR_READER_OPENING_ERROR);
  EXPECT_EQ(ReaderOpenEx(4, "QN000009", 0, nullptr), QOR_READER_OPENING_ERROR);
  EXPECT_EQ(ReaderOpenEx(4, nullptr, 0, "QN00002C"), QOR_READER_OPENING_ERROR);
  // An empty name together with an expected number is refused as a bad parameter, whereas the null
  // name above leads to a search that finds no match.
  EXPECT_EQ(ReaderOpenEx(4, "", 0, "QN000002"), QOR_PARAMETERS_ERROR);

  const Bridge bridge{new_reader("QR_LOCAL")};
  EXPECT_EQ(ReaderOpen_QorNetro("QN000003"), QOR_OK);
  EXPECT_EQ(serial_of(&_hnd_qor), "QN000003");
  EXPECT_EQ(ReaderOpen_QorNetroHnd(&_hnd_qor, 1, "QN000004"), QOR_READER_OPENING_ERROR);
  // Unlike the call before it, this one falls back to a local reader when the network has no such
  // number.
  EXPECT_EQ(ReaderOpen_QorNetro("QN000004"), QOR_OK);
  EXPECT_EQ(serial_of(&_hnd_qor), "QR_LOCAL");
}

TEST_F(Discovery, TheListTakesEachAnsweringHostOnce) {
  // Two equal replies come from one host, and the list must still count it once.
  Controller reader{"55 10 AA 00 00 00 16", {"00*28", "00*28"}};
  const Server server{reader, Udp, "0.0.0.0", 8882};
  EXPECT_STREQ(get_local_net_addr(), "198.18.0.255");
  ASSERT_EQ(udp_reader_list(), 1);
  QOR_HANDLE* handle = nullptr;
  ASSERT_EQ(ReaderList_OpenByIndex(0, &handle), QOR_OK);
  EXPECT_EQ(serial_of(handle), "QR123456");
}

TEST_F(Discovery, TheListPrefersANetworkedReadersNetworkLink) {
  plug_socket(Udp, "127.0.0.2", 8881, "QN000002");
  Controller online{"'!GET_DEVICE_IP_AD!'", {"'127.0.0.2' 0D 0A"}};
  Controller offline{"'!GET_DEVICE_IP_AD!'", {"'0.0.0.0' 0A"}};
  const Bridge first{online, "A", "Qor Netro"}, second{offline, "B", "Qor Netro"};

  int32_t count = 0;
  ReaderList_UpdateAndGetCount(&count);
  ASSERT_EQ(count, 2);
  QOR_HANDLE* handle = nullptr;
  ASSERT_EQ(ReaderList_OpenByIndex(0, &handle), QOR_OK);
  EXPECT_EQ(serial_of(handle), "QN000002");
  EXPECT_TRUE(!first.open && second.open);
}

// A networked reader whose answer to the address question never ends.
class Trickler : public Device {
 public:
  Trickler() {
    reader_.connect([this](DataView data) { send(data); });
  }

  bool asked = false;

 private:
  // Until the host gives up and sends something else.
  void on_bytes(DataView data) override {
    // Cleared by the next different message, which ends the trickle.
    asked = copy(data) == bytes("'!GET_DEVICE_IP_AD!'");
    if (!asked) reader_.receive(data);
  }
  void on_reset() override { reader_.reset(); }

  Firmware reader_;
};

TEST_F(Discovery, ANetworkAddressThatTricklesInIsGivenUpAtTheTimeOut) {
  Trickler trickler;
  Bridge bridge{trickler, "A", "Qor Netro"};
  int sent = 0;
  // Hands the host one more digit each time it waits, 300 ms apart. A time limit that began anew
  // with each byte would not run out; five digits allow for 1500 ms in total.
  bridge.on_idle = [&] {
    if (!trickler.asked) return;
    pause(300ms);
    bridge.to_host = bytes("'1'");
    ++sent;
  };
  skip_pauses(true);
  int32_t count = 0;
  ReaderList_UpdateAndGetCount(&count);
  skip_pauses(false);
  EXPECT_EQ(count, 1);
  EXPECT_LE(sent, 5);
}

}  // namespace
}  // namespace qor::test
