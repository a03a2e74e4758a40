// A machine of the test's own: private /dev, /sys and network, so that a search finds only what the
// test has put there and a broadcast goes nowhere else.
#pragma once

#include <list>

#include <gtest/gtest.h>

#include <qor/qor.h>

#include "support/firmware.hpp"
#include "support/server.hpp"

namespace qor::test {

class Sandbox : public ::testing::Test {
 protected:
  // Skips the test where the kernel gives us no namespaces.
  void SetUp() override;
  void TearDown() override;

  // A reader with this serial number behind /dev/NAME.
  Firmware& plug_tty(const std::string& name, const std::string& serial);
  // A reader on a socket.
  Firmware& plug_socket(Server::Link link, const char* host, uint16_t port,
                        const std::string& serial);
  Firmware& new_reader(const std::string& serial);

  static void write(const std::string& path, const std::string& text);
  static std::string contents(const std::string& path);
  static std::string serial_of(QOR_HANDLE* handle);

  // The levels that RTS has been given. A rising edge resets the reader plugged in last.
  std::vector<bool> rts_levels;

  std::list<Firmware> readers;
  std::list<Server> servers;
};

}  // namespace qor::test
