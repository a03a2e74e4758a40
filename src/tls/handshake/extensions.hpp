// The numbers that the two hello messages share, from the IANA registries of TLS.
#pragma once

#include <cstdint>

namespace qor::tls {

enum Extension : std::uint16_t {
  kServerName = 0x0000,
  kStatusRequest = 0x0005,
  kSupportedGroups = 0x000A,
  kEcPointFormats = 0x000B,
  kSignatureAlgorithms = 0x000D,
  kAlpn = 0x0010,
  kSignedCertificateTimestamp = 0x0012,
  kSessionTicket = 0x0023,
  kRenegotiationInfo = 0xFF01,
};

enum Group : std::uint16_t {
  kSecp192r1 = 19,
  kSecp224k1 = 20,
  kSecp224r1 = 21,
  kSecp256k1 = 22,
  kSecp256r1 = 23,
  kSecp384r1 = 24,
  kSecp521r1 = 25,
};

inline constexpr std::uint8_t kNoCompression = 0;

}  // namespace qor::tls
