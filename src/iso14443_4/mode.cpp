#include "iso14443_4/mode.hpp"

#include <new>

namespace qor {
namespace {

constexpr Command kEnableHalt{0x64};
constexpr Command kDeselect{0x92};
constexpr Command kEnterMode{0x93};
constexpr Command kEnterStorageMode{0x97};
constexpr uint8_t kWithAts = 7;

}  // namespace

Status enter_iso14443_4(Reader& reader) { return status_of(reader.command({kEnterMode})); }

Result<Bytes> enter_iso14443_4_with_ats(Reader& reader) {
  QOR_TRY(answer, reader.query({kEnterMode, kWithAts}));
  return std::move(answer.data);
}

Status enter_storage_mode(Reader& reader) { return status_of(reader.command({kEnterStorageMode})); }

Status deselect(Reader& reader, uint8_t timeout) {
  return status_of(reader.command({kDeselect, timeout}));
}

DeselectOnExit::~DeselectOnExit() {
  try {
    static_cast<void>(deselect(reader_));
  } catch (const std::bad_alloc&) {  // must not leave a destructor
  }
}

Status enable_card_halt(Reader& reader) { return status_of(reader.command({kEnableHalt})); }

}  // namespace qor
