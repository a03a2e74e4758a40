#pragma once

#include <atomic>

#include <qor/handle.h>

namespace qor {

// Only ever on the default reader: a copy of it has the flag, but not the thread.
inline bool session_runs(QOR_HANDLE& handle) {
  return &handle == &_hnd_qor && std::atomic_ref{handle.async_session} != 0;
}

// While card-ID reporting runs on the handle, keeps its thread off the port. May be nested.
class PortLock {
 public:
  explicit PortLock(QOR_HANDLE* handle);
  PortLock(const PortLock&) = delete;
  PortLock& operator=(const PortLock&) = delete;
  ~PortLock();

 private:
  QOR_HANDLE* locked_ = nullptr;
  uint32_t was_busy_ = 0;
};

}  // namespace qor
