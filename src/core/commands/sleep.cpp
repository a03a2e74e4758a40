#include "core/commands/sleep.hpp"

namespace qor {
namespace {

constexpr Command kEnterSleep{0x46};
constexpr Command kLeaveSleep{0x47};
constexpr Command kSetAutoSleep{0x4D};
constexpr Command kGetAutoSleep{0x4E};

constexpr uint8_t kWakeUpByte[] = {0x00};
constexpr auto kWakeUpTime = 10ms;

}  // namespace

Status enter_sleep(Reader& reader) { return status_of(reader.command({kEnterSleep})); }

Status leave_sleep(Reader& reader) {
  QOR_CHECK(rouse(reader));
  return status_of(reader.command({kLeaveSleep}));
}

Status rouse(Reader& reader) {
  QOR_CHECK(reader.port().write(kWakeUpByte));
  pause(kWakeUpTime);
  return {};
}

Result<uint8_t> read_auto_sleep(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetAutoSleep}));
  return intro.val0();
}

Status write_auto_sleep(Reader& reader, uint8_t value) {
  return status_of(reader.command({kSetAutoSleep, value}));
}

}  // namespace qor
