#include "core/card_events.hpp"

#include <atomic>
#include <cctype>
#include <string>

#include "base/hex.hpp"
#include "base/log.hpp"
#include "core/card_names.hpp"
#include "core/commands/card_type.hpp"

CardDetectedCallback cardDetectedCallback;
CardRemovedCallback cardRemovedCallback;
SessionErrorCallback sessionErrorCallback;

namespace qor {
namespace {

constexpr char kMark = '!';
constexpr size_t kMaxRead = 256;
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

Status read_waiting(Port port, std::string& text) {
  const auto waiting = port.available();
  if (!waiting) return fail(kPortStatusFailed);
  const auto bytes = port.read(std::min<size_t>(*waiting, kMaxRead));
  if (!bytes) return fail(kPortReadFailed);
  text += as_text(*bytes);
  return {};
}

// The texts between pairs of marks. Boot sequences and other noise are passed over.
struct Events {
  std::vector<std::string> uids;  // empty for a removal
  bool unfinished = false;
};

Events parse_events(std::string_view text) {
  Events events;
  for (size_t open = text.find(kMark); open != text.npos;) {
    const size_t close = text.find(kMark, open + 1);
    events.unfinished = close == text.npos;
    if (events.unfinished) break;
    const std::string_view uid = text.substr(open + 1, close - open - 1);
    const bool is_event = std::ranges::all_of(uid, [](uint8_t c) { return std::isprint(c); });
    if (is_event) events.uids.emplace_back(uid);
    open = is_event ? text.find(kMark, close + 1) : close;
  }
  return events;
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
Status report_all(Reader reader, const Events& events) {
  Status outcome;
  for (const std::string& uid : events.uids) {
    const Status reported = report(reader, uid);
    if (outcome) outcome = reported;
  }
  return outcome;
}

}  // namespace

Status poll_card_events(QOR_HANDLE& handle) {
  Reader reader{handle};
  if (handle.polling || reader.port().available().value_or(0) == 0) return fail(kNoCardText);
  const Polling polling{handle};

  // All that waits is read before any of it is reported: the card-type query would purge the rest.
  constexpr int kMaxReads = 8;
  std::string text;
  for (int i = 0; i < kMaxReads; ++i) {
    QOR_CHECK(read_waiting(reader.port(), text));
    if (parse_events(text).unfinished) pause(kSettle);
    if (reader.port().available().value_or(0) == 0) break;
  }
  const Events events = parse_events(text);
  if (events.uids.empty()) return fail(kNoCardText);
  return report_all(reader, events);
}

Status poll_card_events_after(QOR_HANDLE& handle, ByteView carried) {
  if (handle.polling) return {};
  const Polling polling{handle};
  Reader reader{handle};
  pause(kSettle);
  std::string text{as_text(carried)};
  if (reader.port().available().value_or(0) != 0) QOR_CHECK(read_waiting(reader.port(), text));
  if (const Status reported = report_all(reader, parse_events(text)); !reported) {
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
