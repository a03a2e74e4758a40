// The reader's ISO/IEC 7816 slot, for a contact card or a SAM. The reader alone knows its state.
#pragma once

#include "core/reader.hpp"

namespace qor {

inline constexpr uint8_t kUsualSlotMode = 1;
inline constexpr uint8_t kGenericSlotMode = 4;

// Powers the card in the slot, and gives its ATR.
Result<Bytes> open_contact_slot(Reader& reader, uint8_t mode = kUsualSlotMode);

Status route_apdus_to_contact_slot(Reader& reader);

// What becomes of the slot and of the APDU channel.
enum class ContactExit : uint8_t {
  CloseToContactless = 1,
  CloseWithoutApdus = 2,
  RouteToContactless = 3,
  RouteNowhere = 4,
};

Status leave_contact_slot(Reader& reader, ContactExit how);

}  // namespace qor
