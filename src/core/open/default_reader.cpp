#include "core/open/default_reader.hpp"

#include "core/commands/card_reporting.hpp"
#include "core/open/discovery.hpp"

namespace qor {
namespace {

// With either of these the reader's card-ID sending is left as it is.
constexpr uint32_t kKeepSendingInterface = 'L';
constexpr uint32_t kKeepSendingClass = 5;

Status replace_default(const std::function<Status(Reader&)>& open) {
  Reader current = Reader::default_reader();
  return open_afresh(current, open);
}

}  // namespace

Status open_default(const OpenOptions& options) {
  QOR_CHECK(replace_default([&](Reader& reader) { return open_reader(reader, options); }));
  if (options.port_interface != kKeepSendingInterface && options.speed_class != kKeepSendingClass) {
    Reader reader = Reader::default_reader();
    static_cast<void>(switch_card_reporting(reader, false));  // not every firmware has it
  }
  return {};
}

Status open_default_discovered(std::string_view serial) {
  return replace_default(
      [&](Reader& reader) { return open_discovered_or_local(reader, serial, true); });
}

}  // namespace qor
