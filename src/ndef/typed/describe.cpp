#include "ndef/typed/describe.hpp"

#include "base/byte_writer.hpp"
#include "base/text.hpp"
#include "ndef/typed/wifi.hpp"

namespace qor::ndef {
namespace {

constexpr const char* kNotCompatible = "MESSAGE NOT COMPATIBLE";

// In Bytes, since it may hold a network key.
using Description = std::optional<Bytes>;

struct Line {
  std::string_view label;
  std::string_view value;
};

Bytes join(const std::vector<Line>& lines) {
  ByteWriter text;
  for (const Line& line : lines) {
    if (text.size() != 0) text.text("\n");
    text.text(line.label).text(field_text(line.value));
  }
  return text.take();
}

Description describe_fields(const Kind& kind, ByteView payload) {
  const auto values = split(kind, as_text(payload));
  if (!values) return std::nullopt;
  std::vector<Line> lines;
  for (const Field& field : kind.fields()) lines.push_back({field.label, (*values)[lines.size()]});
  return join(lines);
}

Description describe_uri(ByteView uri) {
  for (const Kind* kind : kUriKinds) {
    if (Description description = describe_fields(*kind, uri)) return description;
  }
  return Bytes{};
}

Description describe_wifi(ByteView payload) {
  const WifiCredential credential = split_wifi(payload);
  return join({{"SSID: ", credential.ssid},
               {"Authentication type: ", credential.authentication},
               {"Encryption type: ", credential.encryption},
               {"Password: ", credential.key}});
}

Description describe_bluetooth(ByteView payload) {
  const auto address = bluetooth_address(payload);
  if (!address) return std::nullopt;
  return join({{"BT MAC address: ", *address}});
}

// A long type name may be given cut short.
Description describe_by_type(std::string_view type, ByteView payload) {
  if (kWifiType.starts_with(type)) return describe_wifi(payload);
  if (kBluetoothType.starts_with(type)) return describe_bluetooth(payload);
  if (kAndroidApp.type.starts_with(type)) return describe_fields(kAndroidApp, payload);
  if (kContact.type.starts_with(type)) return describe_fields(kContact, payload);
  if (type.starts_with(kUriType)) return describe_uri(payload);
  if (type.starts_with(kText.type)) return describe_fields(kText, payload);
  return std::nullopt;
}

}  // namespace

const char* describe(ByteView type, ByteView payload) {
  static char text[1000];
  if (type.empty() || payload.empty()) return kNothingToDescribe;
  const Description description = describe_by_type(as_text(type), payload);
  wipe(text, sizeof text);
  copy_text(description ? as_text(*description) : kNotCompatible, text);
  return text;
}

}  // namespace qor::ndef
