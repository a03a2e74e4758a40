#include "core/port_lock.hpp"

namespace qor {

PortLock::PortLock(QOR_HANDLE* handle) {
  if (!handle || !session_runs(*handle)) return;
  pthread_mutex_lock(&handle->port_mutex);
  locked_ = handle;
  was_busy_ = std::atomic_ref{handle->port_busy}.exchange(1);
}

PortLock::~PortLock() {
  if (!locked_) return;
  std::atomic_ref{locked_->port_busy} = was_busy_;
  pthread_mutex_unlock(&locked_->port_mutex);
}

}  // namespace qor
