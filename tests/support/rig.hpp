// A device wired to the library in-process, with pauses and time-outs that take no time.
#pragma once

#include "base/clock.hpp"
#include "core/handle.hpp"
#include "core/port.hpp"
#include "support/bridge.hpp"

namespace qor::test {

// Both `handle` and the default reader lead to the device.
class Rig {
 public:
  explicit Rig(Device& device) : bridge(device) {
    skip_pauses(true);
    bridge.attach(record_);
    _hnd_qor = record_;
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  ~Rig() {
    static_cast<void>(Port{record_}.close());
    static_cast<void>(Port{_hnd_qor}.close());
    _hnd_qor = {};
    skip_pauses(false);
  }

  // From here on, whatever strays from `handle` to the default reader fails.
  static void drop_default_reader() { _hnd_qor = {}; }

  Bridge bridge;
  QOR_HANDLE* const handle = &record_;

 private:
  QOR_HANDLE record_;
};

}  // namespace qor::test
