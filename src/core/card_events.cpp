#include "core/card_events.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>

#include "base/ascii.hpp"
#include "base/hex.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "core/card_names.hpp"
#include "core/commands/card_type.hpp"
#include "core/port_lock.hpp"

CardDetectedCallback cardDetectedCallback;
CardRemovedCallback cardRemovedCallback;
SessionErrorCallback sessionErrorCallback;

namespace qor {
namespace {

constexpr char kMark = '!';
constexpr uint32_t kMaxRead = 256;
// Bounds for a reader that never stops talking.
constexpr int kMaxReads = 8;
constexpr int kMaxEventsPerPoll = 32;
// Time for the rest of a text to arrive, and for the reader to settle after an event.
constexpr auto kSettle = 25ms;

// Marks the handle while a poll runs, because the card-type query purges, and a purge polls.
class Polling {
 public:
  explicit Polling(QOR_HANDLE& handle) : handle_(handle) { handle_.polling = 1; }
  Polling(const Polling&) = delete;
  Polling& operator=(const Polling&) = delete;
  ~Polling() { handle_.polling = 0; }

 private:
  QOR_HANDLE& handle_;
};

// The handle keeps each event as its UID (none for a removal) and a closing mark. One that would
// fill the last byte is dropped whole: cut, it would run on into the next. In place, because this
// runs while a reader may wait for the rest of a command.
void keep_event(QOR_HANDLE& handle, std::string_view uid) {
  const std::span<char> text{handle.card_text};
  const size_t used = field_text(text).size();
  if (used + uid.size() + 1 >= text.size()) return;
  std::ranges::copy(uid, text.begin() + static_cast<std::ptrdiff_t>(used));
  text[used + uid.size()] = kMark;
  text[used + uid.size() + 1] = '\0';
}

std::optional<std::string> take_event(QOR_HANDLE& handle) {
  const std::string_view kept = field_text(handle.card_text);
  const size_t end = kept.find(kMark);
  if (end == kept.npos) return std::nullopt;
  std::string uid{kept.substr(0, end)};
  copy_text(kept.substr(end + 1), handle.card_text);
  return uid;
}

// Keeps the texts between pairs of marks, and passes over boot sequences and other noise. Gives
// the end of `text` that starts an event whose end has not come. Allocates nothing.
std::string_view keep_events(QOR_HANDLE& handle, std::string_view text) {
  for (;;) {
    text.remove_prefix(std::min(text.find(kMark), text.size()));
    const size_t close = text.find(kMark, 1);
    if (close == text.npos) return text;
    const std::string_view uid = text.substr(1, close - 1);
    const bool is_event = std::ranges::all_of(uid, ascii::is_print);
    if (is_event) keep_event(handle, uid);
    text.remove_prefix(is_event ? close + 1 : close);
  }
}

void keep_events(QOR_HANDLE& handle, std::string& text) {
  text.erase(0, text.size() - keep_events(handle, std::string_view{text}).size());
}

Status collect_after(QOR_HANDLE& handle, std::string text) {
  Port port{handle};
  keep_events(handle, text);
  if (handle.comm.use != USE_FTDI && handle.comm.use != USE_SERIAL) return {};
  for (int reads = 0; reads < kMaxReads; ++reads) {
    if (!text.empty()) pause(kSettle);
    const auto waiting = port.available();
    if (!waiting) return fail(kPortQueryFailed);
    if (*waiting == 0) break;
    const auto bytes = port.read(std::min(*waiting, kMaxRead));
    if (!bytes) return fail(kPortReadFailed);
    text += as_text(*bytes);
    keep_events(handle, text);
  }
  return {};
}

Status report(Reader reader, const std::string& uid) {
  if (uid.empty()) {
    if (const auto removed = std::atomic_ref{cardRemovedCallback}.load()) removed();
  } else {
    QOR_TRY(type, read_card_type(reader));
    const Bytes maker = from_hex(uid.substr(0, 2));
    if (const auto detected = std::atomic_ref{cardDetectedCallback}.load()) {
      detected(uid.c_str(), card_type_name(type), manufacturer_name(maker.empty() ? 0 : maker[0]));
    }
  }
  pause(kSettle);
  return {};
}

// Every event is reported; the first failure is kept.
Status report_events(QOR_HANDLE& handle) {
  Status outcome;
  for (int count = 0; count < kMaxEventsPerPoll; ++count) {
    // The card-type query purges, which without the reporting thread keeps nothing.
    static_cast<void>(collect_card_events(handle));
    const auto uid = take_event(handle);
    if (!uid) break;
    const Status reported = report(Reader{handle}, *uid);
    if (outcome) outcome = reported;
  }
  return outcome;
}

}  // namespace

Status collect_card_events(QOR_HANDLE& handle) { return collect_after(events_home(handle), ""); }

// Runs between a command's intro and its block, so it allocates nothing: a failure here would leave
// the reader waiting for the block. Card texts do not stretch the wait: once the read time-out has
// passed, one that is still coming ends the read, as a short answer does.
Status read_past_card_events(QOR_HANDLE& handle, ByteSpan intro) {
  Port port{handle};
  QOR_HANDLE& home = events_home(handle);
  const Deadline deadline{port.timeout()};
  std::array<char, kMaxRead> text;
  size_t size = 0;
  for (uint32_t count = 0; count < kMaxRead; ++count) {
    QOR_TRY(byte, port.read_byte());
    if (size == 0 && byte != kMark) {
      intro[0] = byte;
      return port.read(intro.subspan(1));
    }
    text[size++] = static_cast<char>(byte);
    const std::string_view rest = keep_events(home, {text.data(), size});
    std::memmove(text.data(), rest.data(), rest.size());
    size = rest.size();
    if (deadline.passed()) return fail(QOR_COMMUNICATION_BREAK);
  }
  return fail(QOR_COMMUNICATION_ERROR);
}

// A handle that shares its link with a session polls for the session.
Status poll_card_events(QOR_HANDLE& handle) {
  QOR_HANDLE& home = events_home(handle);
  if (home.polling) return fail(kNoCardText);
  const Polling polling{home};
  QOR_CHECK(collect_card_events(home));
  if (field_text(home.card_text).empty()) return fail(kNoCardText);
  return report_events(home);
}

Status poll_card_events_after(QOR_HANDLE& handle, ByteView carried) {
  QOR_HANDLE& home = events_home(handle);
  if (home.polling) return {};
  const Polling polling{home};
  pause(kSettle);
  QOR_CHECK(collect_after(home, std::string{as_text(carried)}));
  if (const Status reported = report_events(home); !reported) {
    log::dp(log::kPort, "[READ_ASYNC_UID] Failed to get card type, status: %02X", reported.error());
  }
  return {};
}

void set_detected_callback(CardDetectedCallback callback) {
  std::atomic_ref{cardDetectedCallback} = callback;
}

void set_removed_callback(CardRemovedCallback callback) {
  std::atomic_ref{cardRemovedCallback} = callback;
}

SessionErrorCallback* set_error_callback(SessionErrorCallback callback) {
  sessionErrorCallback = callback;
  return &sessionErrorCallback;
}

SessionErrorCallback* clear_callbacks() {
  set_detected_callback(nullptr);
  set_removed_callback(nullptr);
  return set_error_callback(nullptr);
}

}  // namespace qor
