#include "core/handle.hpp"

#include <cstdio>
#include <cstdlib>

#include "base/heap.hpp"
#include "base/text.hpp"
#include "core/port.hpp"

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
  static_cast<void>(Port{*handle}.close());
  heap_free(handle);
}

void assign_try_port(QOR_HANDLE& handle, std::string_view port_name) {
  if (port_name.size() >= sizeof handle.port_name) return;
  copy_text(port_name, handle.port_name);
  handle.try_port = 1;
}

void set_default_handle(const QOR_HANDLE& handle) {
  if (&handle != &_hnd_qor) _hnd_qor = handle;
}

}  // namespace qor
