#include "iso14443_4/contact.hpp"

#include "iso14443_4/card_reply.hpp"

namespace qor {
namespace {

constexpr Command kEnterSlot{0x95};
constexpr Command kLeaveSlot{0x96};
constexpr uint8_t kRouteApdus = 2;

}  // namespace

Result<Bytes> open_contact_slot(Reader& reader, uint8_t mode) {
  QOR_TRY(intro, reader.command({kEnterSlot, mode}));
  QOR_TRY(atr, read_optional_block(reader, intro));
  return atr.value_or(Bytes{});
}

Status route_apdus_to_contact_slot(Reader& reader) {
  return status_of(reader.command({kEnterSlot, kRouteApdus}));
}

Status leave_contact_slot(Reader& reader, ContactExit how) {
  return status_of(reader.command({kLeaveSlot, static_cast<uint8_t>(how)}));
}

}  // namespace qor
