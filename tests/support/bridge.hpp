// An FTDI bridge on the bus of ftdi_stand_in.cpp, which takes the place of libftdi1 in the test
// programs. This is how a device is reached in-process.
#pragma once

#include <qor/common.h>

#include "support/device.hpp"

namespace qor::test {

class Bridge {
 public:
  // Plugged in while it lives.
  explicit Bridge(Device& device, std::string serial = "FT000001",
                  std::string description = "Qor reader");
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;
  ~Bridge();

  // Opens it into a handle without a word to the device.
  void attach(QOR_HANDLE& handle);

  Device& device;
  std::string serial;
  std::string description;
  bool rts_inverted = false;
  bool kernel_driver_bound = false;
  bool unplugged = false;  // every transfer fails
  int device_speed = 0;    // when set, the device understands this speed only
  int writes_before_failure = -1;
  unsigned short modem_status = 0;
  std::function<void()> on_idle;  // called when the host reads and nothing waits
  // When set, what the host writes stays in the bridge until the host next reads, as bytes that
  // the line has yet to carry out: a purge of the output drops them.
  bool slow_line = false;

  // What the host has done:
  bool open = false;
  int speed = 0;
  int latency_ms = 16;
  std::vector<bool> rts_levels;

  Data to_host;    // guarded by the device's lock
  Data to_device;  // the same; written but not yet on the line
};

// While it lives, `before` runs each time the host begins to list the bus, with the number of that
// listing from 1, so that a test can plug bridges in and out between two of them.
class BetweenScans {
 public:
  explicit BetweenScans(std::function<void(int scan)> before);
  BetweenScans(const BetweenScans&) = delete;
  BetweenScans& operator=(const BetweenScans&) = delete;
  ~BetweenScans();
};

}  // namespace qor::test
