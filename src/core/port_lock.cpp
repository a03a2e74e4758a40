#include "core/port_lock.hpp"

namespace qor {
namespace {

// Copies of a handle share its link: the same descriptor under the same ticket, or the same FTDI
// device, whose number is never reused.
bool same_link(const QOR_HANDLE& one, const QOR_HANDLE& other) {
  if (one.comm.use != other.comm.use) return false;
  switch (one.comm.use) {
    case USE_FTDI:
      return one.ftHandle && one.ftHandle == other.ftHandle;
    case USE_SERIAL:
      return one.fd > 0 && one.fd == other.fd && one.link_ticket == other.link_ticket;
    case USE_NETWORK:
      return one.sock > 0 && one.sock == other.sock && one.link_ticket == other.link_ticket;
    default:
      return false;
  }
}

}  // namespace

QOR_HANDLE* session_on_link(QOR_HANDLE& handle) {
  if (!session_runs(_hnd_qor)) return nullptr;
  return &handle == &_hnd_qor || same_link(handle, _hnd_qor) ? &_hnd_qor : nullptr;
}

PortLock::PortLock(QOR_HANDLE* handle) {
  QOR_HANDLE* session = handle ? session_on_link(*handle) : nullptr;
  if (!session) return;
  pthread_mutex_lock(&session->port_mutex);
  locked_ = session;
  was_busy_ = std::atomic_ref{session->port_busy}.exchange(1);
}

PortLock::~PortLock() {
  if (!locked_) return;
  std::atomic_ref{locked_->port_busy} = was_busy_;
  pthread_mutex_unlock(&locked_->port_mutex);
}

}  // namespace qor
