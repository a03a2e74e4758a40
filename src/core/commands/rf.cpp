#include "core/commands/rf.hpp"

#include "base/settings.hpp"
#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kSetBadSelectLimit{0x3F};
constexpr Command kGetBadSelectLimit{0x44};
constexpr Command kSetSpeeds{0x4B};
constexpr Command kGetSpeeds{0x4C};
constexpr Command kCheckUidChangeable{0xE4};
constexpr Command kField{0xE5};

}  // namespace

Status control_field(Reader& reader, FieldAction action) {
  return status_of(reader.command({kField, static_cast<uint8_t>(action)}));
}

Result<RfSpeeds> read_rf_speeds(Reader& reader) {
  QOR_TRY(intro, reader.command({kGetSpeeds}));
  return RfSpeeds{intro.val0(), intro.val1()};
}

Status write_rf_speeds(Reader& reader, RfSpeeds speeds) {
  return status_of(reader.command({kSetSpeeds, speeds.first, speeds.second}));
}

Result<uint8_t> read_bad_select_limit(Reader& reader) {
  QOR_TRY(answer, query_strictly(reader, {kGetBadSelectLimit}));
  return answer.fields().u8();
}

Status write_bad_select_limit(Reader& reader, uint8_t count) {
  const uint8_t check = low_byte((count ^ settings::bad_select_mask) + settings::bad_select_addend);
  return status_of(reader.command({kSetBadSelectLimit, count, check}));
}

Status check_uid_changeable(Reader& reader) {
  return status_of(reader.command({kCheckUidChangeable}));
}

}  // namespace qor
