#include "core/card_session.hpp"

#include <csignal>
#include <cstdio>

#include <poll.h>

#include <qor/lowlevel/card_polling.h>

#include "core/card_events.hpp"
#include "core/commands/card_reporting.hpp"
#include "core/port_lock.hpp"

int exit_requested;

namespace qor {
namespace {

constexpr int kPollIntervalMs = 150;
constexpr size_t kStackSize = size_t{1} << 20;

// What the application had for SIGUSR1 before the session.
struct sigaction host_action;

bool prepare_stop_signal(struct sigaction* earlier) {
  std::atomic_ref{exit_requested} = 0;
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  action.sa_flags = SA_RESTART;
  if (sigaction(SIGUSR1, &action, earlier) == 0) return true;
  std::perror("sigaction");
  return false;
}

bool stop_signal_is_ours() {
  struct sigaction action {};
  return sigaction(SIGUSR1, nullptr, &action) == 0 && action.sa_handler == on_stop_signal;
}

void* poll_until_stopped(void* argument) {
  auto& handle = *static_cast<QOR_HANDLE*>(argument);
  sigset_t stop_signal;
  sigemptyset(&stop_signal);
  sigaddset(&stop_signal, SIGUSR1);
  pthread_sigmask(SIG_UNBLOCK, &stop_signal, nullptr);

  while (std::atomic_ref{exit_requested} == 0) {
    try {
      const PortLock lock{&handle};
      static_cast<void>(poll_card_events(handle));
    } catch (const std::bad_alloc&) {
      // The next poll may have more luck.
    }
    poll(nullptr, 0, kPollIntervalMs);  // the signal cuts it short
  }
  return nullptr;
}

void init_recursive(pthread_mutex_t& mutex) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

void end_session(QOR_HANDLE& handle) {
  if (stop_signal_is_ours()) sigaction(SIGUSR1, &host_action, nullptr);
  handle.async_thread = 0;
  // After a call through a copy of the handle that holds the port, so that nothing of the session
  // stays behind in it.
  const PortLock lock{&handle};
  handle.card_text[0] = '\0';
  std::atomic_ref{handle.async_session} = 0;
}

Status start_thread(QOR_HANDLE& handle) {
  // Before the thread exists, so that a stop cannot overtake it.
  if (!prepare_stop_signal(&host_action)) return fail(QOR_COMMAND_FAILED);
  init_recursive(handle.port_mutex);
  std::atomic_ref{handle.async_session} = 1;

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackSize);
  const int error = pthread_create(&handle.async_thread, &attributes, poll_until_stopped, &handle);
  pthread_attr_destroy(&attributes);
  if (error == 0) return {};
  end_session(handle);
  return fail(QOR_COMMAND_FAILED);
}

Status stop_thread(QOR_HANDLE& handle) {
  if (!session_runs(handle)) return {};
  {
    // A poll holds the port, so one that shows through the lock is our own: we are in a callback,
    // and would wait for ourselves.
    const PortLock lock{&handle};
    if (handle.polling) return fail(QOR_COMMAND_FAILED);
  }
  std::atomic_ref{exit_requested} = 1;
  if (stop_signal_is_ours()) pthread_kill(handle.async_thread, SIGUSR1);
  pthread_join(handle.async_thread, nullptr);
  end_session(handle);
  return {};
}

}  // namespace

Status start_card_session(CardDetectedCallback detected, CardRemovedCallback removed) {
  Reader reader = Reader::default_reader();
  QOR_CHECK(stop_thread(reader.handle()));
  if (reader.handle().speed_idx > 1) return fail(QOR_NOT_IMPLEMENTED);
  QOR_CHECK(switch_card_reporting(reader, true));
  if (detected) set_detected_callback(detected);
  if (removed) set_removed_callback(removed);
  return start_thread(reader.handle());
}

Status stop_card_session() {
  Reader reader = Reader::default_reader();
  const bool was_running = session_runs(reader.handle());
  QOR_CHECK(stop_thread(reader.handle()));
  set_detected_callback(nullptr);
  set_removed_callback(nullptr);
  const Status switched = switch_card_reporting(reader, false);
  // The cards that came while the reader was told to stop belong to the session that has ended.
  if (was_running) reader.handle().card_text[0] = '\0';
  return switched;
}

void* run_card_session(void* handle) {
  return handle && prepare_stop_signal(nullptr) ? poll_until_stopped(handle) : nullptr;
}

void on_stop_signal(int signal) {
  if (signal == SIGUSR1) std::atomic_ref{exit_requested} = 1;
}

}  // namespace qor
