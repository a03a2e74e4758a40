#pragma once

#include <atomic>

#include <qor/handle.h>

namespace qor {

// The session runs on the default reader only: a copy of it has the flag, but not the thread.
inline bool session_runs(QOR_HANDLE& handle) {
  return &handle == &_hnd_qor && std::atomic_ref{handle.async_session} != 0;
}

// The default reader while its session runs, for itself and for every handle that shares its
// link: their calls follow the session's rules, and the card events they meet are the session's.
// Null otherwise.
QOR_HANDLE* session_on_link(QOR_HANDLE& handle);

// Where the card events met on this handle's link are kept until a poll reports them.
inline QOR_HANDLE& events_home(QOR_HANDLE& handle) {
  QOR_HANDLE* session = session_on_link(handle);
  return session ? *session : handle;
}

// While card-ID reporting runs on the handle's link, keeps the session's thread off the port. May
// be nested.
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
