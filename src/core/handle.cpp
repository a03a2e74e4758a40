#include "core/handle.hpp"

#include <cstdio>
#include <cstdlib>

#include "base/heap.hpp"
#include "base/text.hpp"
#include "core/port.hpp"
#include "core/port_lock.hpp"

QOR_HANDLE _hnd_qor;

namespace qor {

void init_handle(QOR_HANDLE& handle) {
  wipe(&handle, sizeof handle);
  handle.br_custom = kNoSpeedChosen;
  handle.timeout_ms = 2000;
}

QOR_HANDLE* create_handle() {
  auto* handle = static_cast<QOR_HANDLE*>(std::malloc(sizeof(QOR_HANDLE)));
  if (!handle) {
    std::perror("Qor_Hnd_Create() FAILED !");
    return nullptr;
  }
  init_handle(*handle);
  return handle;
}

void destroy_handle(QOR_HANDLE* handle) {
  if (!handle) return;
  {
    // Not while the session's thread uses the link that this handle may share.
    const PortLock lock{handle};
    static_cast<void>(Port{*handle}.close());
  }
  heap_free(handle);
}

void assign_try_port(QOR_HANDLE& handle, std::string_view port_name) {
  if (port_name.size() >= sizeof handle.port_name) return;
  copy_text(port_name, handle.port_name);
  handle.try_port = 1;
}

void copy_handle(const QOR_HANDLE& from, QOR_HANDLE& to) {
  const PortLock lock{&to};
  std::memmove(&to, &from, offsetof(QOR_HANDLE, port_busy));
  to.settings_in_eeprom = from.settings_in_eeprom;
  to.link_ticket = from.link_ticket;
}

void forget_device(QOR_HANDLE& handle) { handle.netro_reader = 0; }

void choose_speed(QOR_HANDLE& handle, uint32_t speed_index) {
  handle.speed_idx = speed_index;
  handle.baudrate = speed_index < std::size(kSpeeds) ? kSpeeds[speed_index] : 0;
}

uint32_t custom_speed_or(const QOR_HANDLE& handle, uint32_t speed_index) {
  return handle.br_custom < kNoSpeedChosen ? handle.br_custom : speed_index;
}

}  // namespace qor
