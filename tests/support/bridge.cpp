#include "support/bridge.hpp"

#include <stdexcept>

#include "core/handle.hpp"
#include "link/ftdi.hpp"

namespace qor::test {

// Apart from the rest of Bridge because <ftdi.h> has a USE_SERIAL of its own.
void Bridge::attach(QOR_HANDLE& handle) {
  init_handle(handle);
  handle.ftHandle = ftdi::open_serial(serial).value().handle;
  handle.opened = 1;
  handle.open_speed_class = 1;
  handle.baudrate = kSpeeds[0];
  if (!ftdi::configure(handle.ftHandle, handle.baudrate, 1000ms)) {
    throw std::runtime_error{"cannot configure the bridge"};
  }
}

}  // namespace qor::test
