// The far end of a link: something that is sent bytes and sends bytes back. A Script or a Firmware
// is one; a Bridge or a Server connects it to the library.
#pragma once

#include <functional>
#include <mutex>

#include "support/data.hpp"

namespace qor::test {

class Device {
 public:
  virtual ~Device() = default;

  // From the host.
  void receive(DataView data) {
    const auto held = lock();
    on_bytes(data);
  }

  // To the host; lost when nothing is connected.
  void send(DataView data) {
    const auto held = lock();
    if (output_ && !data.empty()) output_(data);
  }

  // The reset input has been pulsed.
  void reset() {
    const auto held = lock();
    on_reset();
  }

  void connect(std::function<void(DataView)> output) {
    const auto held = lock();
    output_ = std::move(output);
  }

  // Hold this to look at or change a device that another thread serves.
  std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock{mutex_}; }

 private:
  virtual void on_bytes(DataView data) = 0;
  virtual void on_reset() {}

  mutable std::recursive_mutex mutex_;
  std::function<void(DataView)> output_;
};

}  // namespace qor::test
