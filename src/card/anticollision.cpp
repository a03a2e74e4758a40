#include "card/anticollision.hpp"

#include <atomic>

#include <qor/anticollision.h>

uint8_t uid_list_size = 0;

namespace qor {
namespace {

constexpr Command kEnable{0x2D};
constexpr Command kDisable{0x2E};
constexpr Command kEnumerate{0x37};
constexpr Command kList{0x38};
constexpr Command kSelect{0x39};
constexpr Command kDeselect{0x3A};
constexpr Command kGetStatus{0x3B};

constexpr size_t kMaxSelectedUid = 249;

// All handles share it, on whichever threads they are used.
std::atomic_ref<uint8_t> known_list_size() { return std::atomic_ref<uint8_t>{uid_list_size}; }

Result<Intro> bare_command(Reader& reader, Command code) {
  QOR_TRY(intro, reader.command({code}));
  if (intro.length() != 0) return fail(QOR_COMMUNICATION_ERROR);
  return intro;
}

}  // namespace

Status enable_anticollision(Reader& reader) { return status_of(bare_command(reader, kEnable)); }

Status disable_anticollision(Reader& reader) { return status_of(bare_command(reader, kDisable)); }

Result<std::pair<uint8_t, uint8_t>> read_anticollision_status(Reader& reader) {
  QOR_TRY(intro, bare_command(reader, kGetStatus));
  return std::pair{intro.val0(), intro.val1()};
}

Result<Enumeration> enumerate_cards(Reader& reader) {
  known_list_size().store(0);
  QOR_TRY(intro, bare_command(reader, kEnumerate));
  known_list_size().store(intro.val1());
  return Enumeration{intro.val0(), intro.val1()};
}

Result<Bytes> list_cards(Reader& reader, uint8_t list_size) {
  if (list_size != known_list_size().load()) return fail(QOR_PARAMETERS_ERROR);
  QOR_TRY(intro, reader.command({kList}));
  if (intro.val1() != list_size || intro.length() != list_size + 1) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  return reader.read_block(intro.length());
}

Result<uint8_t> select_card(Reader& reader, ByteView uid) {
  if (uid.empty() || uid.size() > kMaxSelectedUid) return fail(QOR_PARAMETERS_ERROR);
  QOR_CHECK(reader.begin_with_block({kSelect, low_byte(uid.size())}, uid));
  QOR_TRY(intro, reader.read_final(kSelect, Final::Strict));
  return intro.val0();
}

Status deselect_card(Reader& reader) { return status_of(bare_command(reader, kDeselect)); }

}  // namespace qor
