#include "ndef/typed/wifi.hpp"

#include "base/byte_writer.hpp"
#include "base/names.hpp"

namespace qor::ndef {
namespace {

enum Attribute : uint16_t {
  kAuthenticationType = 0x1003,
  kCredential = 0x100E,
  kEncryptionType = 0x100F,
  kMacAddress = 0x1020,
  kNetworkIndex = 0x1026,
  kNetworkKey = 0x1027,
  kSsid = 0x1045,
};

constexpr size_t kLengthWidth = 2;
constexpr size_t kMaxText = 100;
constexpr ByteArray<1> kFirstNetwork{1};
constexpr ByteArray<6> kAnyDevice{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// In the order of the public enums.
constexpr Name kAuthentications[] = {{0x01, "OPEN"},
                                     {0x02, "WPA-Personal"},
                                     {0x08, "WPA-Enterprise"},
                                     {0x10, "WPA2-Enterprise"},
                                     {0x20, "WPA2-Personal"}};
constexpr Name kEncryptions[] = {
    {0x01, "NONE"}, {0x02, "WEP"}, {0x04, "TKIP"}, {0x08, "AES"}, {0x0C, "AES/TKIP"}};

std::string_view method_name(std::span<const Name> methods, ByteView value) {
  return value.size() < 2 ? "" : find_name(methods, value[1], "");
}

// Fails at the end of the payload, and at an attribute that is cut short.
Status take_attribute(ByteReader& attributes, WifiCredential& credential) {
  QOR_TRY(id, attributes.be16());
  if (id == kCredential) return attributes.skip(kLengthWidth);  // its value is more attributes
  QOR_TRY(value, attributes.counted(kLengthWidth));
  if (id == kSsid) credential.ssid = as_text(value);
  if (id == kAuthenticationType) credential.authentication = method_name(kAuthentications, value);
  if (id == kEncryptionType) credential.encryption = method_name(kEncryptions, value);
  if (id == kNetworkKey) credential.key = as_text(value);
  return {};
}

}  // namespace

Result<TypedRecord> compose_wifi(std::string_view ssid, uint8_t authentication, uint8_t encryption,
                                 std::string_view key) {
  if (ssid.size() > kMaxText || key.size() > kMaxText ||
      authentication >= std::size(kAuthentications) || encryption >= std::size(kEncryptions)) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  ByteWriter credential;
  const auto add = [&](Attribute id, ByteView value) {
    credential.be16(id).counted(kLengthWidth, value);
  };
  add(kNetworkIndex, kFirstNetwork);
  add(kSsid, as_bytes(ssid));
  add(kAuthenticationType, ByteWriter{}.be16(kAuthentications[authentication].value));
  add(kEncryptionType, ByteWriter{}.be16(kEncryptions[encryption].value));
  add(kNetworkKey, as_bytes(key));
  add(kMacAddress, kAnyDevice);
  return TypedRecord{kTnfMedia, kWifiType,
                     ByteWriter{}.be16(kCredential).counted(kLengthWidth, credential).take()};
}

WifiCredential split_wifi(ByteView payload) {
  WifiCredential credential;
  ByteReader attributes{payload};
  while (take_attribute(attributes, credential)) {
  }
  return credential;
}

}  // namespace qor::ndef
