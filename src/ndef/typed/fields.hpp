// From the fields of a typed record to its payload, and back.
#pragma once

#include <optional>
#include <string>

#include "ndef/typed/kinds.hpp"

namespace qor::ndef {

struct TypedRecord {
  uint8_t tnf;
  std::string_view type;
  Bytes payload;

  Record view() const { return make_record(tnf, as_bytes(type), {}, payload); }
};

// A field over its limit is QOR_PARAMETERS_ERROR.
Result<TypedRecord> compose(const Kind& kind, std::initializer_list<std::string_view> values);
Result<TypedRecord> compose_skype(std::string_view user, uint8_t action);
Result<TypedRecord> compose_bluetooth(std::string_view address);

struct Contact {
  std::string_view name, organisation, address, phone, email, website;
};
Result<TypedRecord> compose_contact(const Contact& contact);

// The fields of an expanded payload, as views into it; nothing when it is not of that kind.
using Values = std::array<std::string_view, Kind::kMaxFields>;
std::optional<Values> split(const Kind& kind, std::string_view payload);

// As 12 hex digits; nothing when the payload is too short to hold one.
std::optional<std::string> bluetooth_address(ByteView payload);

}  // namespace qor::ndef
