#include "ndef/typed/fields.hpp"

#include <qor/ndef_typed.h>

#include "base/ascii.hpp"
#include "base/byte_writer.hpp"
#include "base/hex.hpp"
#include "base/text.hpp"

namespace qor::ndef {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr size_t kMaxContactField = 50;
constexpr size_t kOobLengthSize = 2;
constexpr size_t kDeviceAddressSize = 6;

std::string form_encoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (ascii::is_alnum(c)) {
      encoded += c;
    } else {
      encoded += c == ' ' ? "+" : format("%%%02X", static_cast<uint8_t>(c));
    }
  }
  return encoded;
}

bool is_of_kind(const Kind& kind, std::string_view payload) {
  if (&kind == &kGeoLocation && payload.starts_with(kAddress.start())) return false;
  return payload.starts_with(kind.start());
}

// Free text follows a named marker and may repeat it; it comes before a bare "?" or ",".
size_t find_marker(std::string_view text, std::string_view marker) {
  return marker.size() == 1 ? text.rfind(marker) : text.find(marker);
}

// The value of field `index` when the marker of the next field is missing from `rest`.
std::string_view unfinished_field(const Kind& kind, size_t index, std::string_view rest) {
  if (&kind == &kSms) return rest;
  const size_t other_parameter = rest.rfind(kind.slots[index + 1].marker.front());
  if (other_parameter == npos && index == 0) return {};
  return rest.substr(0, other_parameter);
}

}  // namespace

Result<TypedRecord> compose(const Kind& kind, std::initializer_list<std::string_view> values) {
  ByteWriter payload;
  size_t index = 0;
  for (const std::string_view value : values) {
    const Field& field = kind.fields()[index];
    if (value.size() > field.limit) return fail(QOR_PARAMETERS_ERROR);
    if (index++ == 0 && kind.is_uri()) {
      payload.bytes(abbreviate(field.marker));
    } else {
      payload.text(field.marker);
    }
    payload.text(&kind == &kAddress ? form_encoded(value) : value);
  }
  return TypedRecord{kind.tnf, kind.type, payload.take()};
}

Result<TypedRecord> compose_skype(std::string_view user, uint8_t action) {
  if (action > QOR_SKYPE_CHAT) return fail(QOR_PARAMETERS_ERROR);
  return compose(kSkype, {user, action == QOR_SKYPE_CALL ? "call" : "chat"});
}

Result<TypedRecord> compose_bluetooth(std::string_view address) {
  if (address.size() != 2 * kDeviceAddressSize) return fail(QOR_PARAMETERS_ERROR);
  ByteWriter payload;
  payload.le16(kOobLengthSize + kDeviceAddressSize).padded(from_hex(address), kDeviceAddressSize);
  return TypedRecord{kTnfMedia, kBluetoothType, payload.take()};
}

Result<TypedRecord> compose_contact(const Contact& contact) {
  if (contact.name.empty()) return fail(QOR_PARAMETERS_ERROR);
  const struct {
    std::string_view start, value, end;
  } lines[] = {
      {"FN:", contact.name, "\n"},
      {"ORG:", contact.organisation, "\n"},
      {"ADR:;;", contact.address, ";;;;;\n"},
      {"TEL:", contact.phone, "\n"},
      {"EMAIL:", contact.email, "\n"},
      {"URL:", contact.website, "\n"},
  };
  ByteWriter card;
  card.text("BEGIN:VCARD\r\nVERSION:3.0\r\n");
  for (const auto& line : lines) {
    if (line.value.size() > kMaxContactField) return fail(QOR_PARAMETERS_ERROR);
    if (!line.value.empty()) card.text(line.start).text(line.value).text(line.end);
  }
  return TypedRecord{kContact.tnf, kContact.type, card.text("END:VCARD").take()};
}

std::optional<Values> split(const Kind& kind, std::string_view payload) {
  if (!is_of_kind(kind, payload)) return std::nullopt;
  std::string_view rest = payload.substr(kind.start().size());
  Values values;
  size_t index = 0;
  for (const Field& next : kind.fields().subspan(1)) {
    const size_t end = find_marker(rest, next.marker);
    if (end == npos) {
      values[index] = unfinished_field(kind, index, rest);
      return values;
    }
    values[index++] = rest.substr(0, end);
    rest.remove_prefix(end + next.marker.size());
  }
  values[index] = rest;
  return values;
}

std::optional<std::string> bluetooth_address(ByteView payload) {
  if (payload.size() < kOobLengthSize + kDeviceAddressSize) return std::nullopt;
  return to_hex(payload.subspan(kOobLengthSize, kDeviceAddressSize));
}

}  // namespace qor::ndef
