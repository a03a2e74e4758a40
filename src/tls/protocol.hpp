// The numbers of TLS 1.2 (RFC 5246), and how this layer fails.
#pragma once

#include <qor/lowlevel/tls_types.h>

#include "base/result.hpp"

namespace qor::tls {

// The layer's negative codes travel in a Result like any status.
constexpr QOR_STATUS as_status(QOR_TLS_ERROR code) { return static_cast<QOR_STATUS>(code); }

// These have the type QOR_STATUS, so fail() and refuse() take them like any other status.
inline constexpr QOR_STATUS kFailed = as_status(QOR_TLS_FAILED);
inline constexpr QOR_STATUS kMalformed = as_status(QOR_TLS_MALFORMED);
inline constexpr QOR_STATUS kUnknownType = as_status(QOR_TLS_UNKNOWN_TYPE);
inline constexpr QOR_STATUS kBadVersion = as_status(QOR_TLS_BAD_VERSION);
inline constexpr QOR_STATUS kInsecure = as_status(QOR_TLS_INSECURE);
inline constexpr QOR_STATUS kUnexpected = as_status(QOR_TLS_UNEXPECTED);
inline constexpr QOR_STATUS kCompressed = as_status(QOR_TLS_COMPRESSED);
inline constexpr QOR_STATUS kNoMemory = as_status(QOR_TLS_NO_MEMORY);
inline constexpr QOR_STATUS kNotVerified = as_status(QOR_TLS_NOT_VERIFIED);
// Bad padding and a bad MAC share this code, so that a peer cannot learn from it which of them was
// wrong.
inline constexpr QOR_STATUS kBadRecordMac = as_status(QOR_TLS_BAD_RECORD_MAC);
inline constexpr QOR_STATUS kFatalAlert = as_status(QOR_TLS_FATAL_ALERT);
inline constexpr QOR_STATUS kBroken = as_status(QOR_TLS_BROKEN);
inline constexpr QOR_STATUS kBadCertificate = as_status(QOR_TLS_BAD_CERTIFICATE);
inline constexpr QOR_STATUS kUnsupportedCertificate = as_status(QOR_TLS_UNSUPPORTED_CERTIFICATE);

// A count, or a negative code. The statuses of lower layers become QOR_TLS_FAILED.
inline int count_or_code(const Result<size_t>& result) {
  // The count must fit an int, since a larger one could come out negative and read as a failure.
  if (result) return static_cast<int>(*result);
  const auto code = static_cast<int>(result.error());
  // A status of 0 or more would look like a count, so it is replaced.
  return code < 0 ? code : QOR_TLS_FAILED;
}

inline constexpr uint16_t kSsl30 = 0x0300;
inline constexpr uint16_t kTls10 = 0x0301;
inline constexpr uint16_t kTls12 = 0x0303;
inline constexpr uint16_t kTls13 = 0x0304;
// DTLS versions count downwards: 1.2 is 0xFEFD, below the 0xFEFF of 1.0. An ordinary comparison
// therefore works only among the TLS numbers.
inline constexpr uint16_t kDtls10 = 0xFEFF;
inline constexpr uint16_t kDtls12 = 0xFEFD;
inline constexpr uint16_t kDtls13 = 0xFEFC;

constexpr bool is_version_12(uint16_t version) { return version == kTls12 || version == kDtls12; }

// Names each version, because `version >= kTls12` would also let DTLS 1.0 through.
constexpr bool is_at_least_12(uint16_t version) {
  return is_version_12(version) || version == kTls13 || version == kDtls13;
}

// The range takes in 0x0301 and 0x0302, which is TLS 1.1 and has no constant here. SSL 3.0 is not
// known, and neither is 0xFEFE.
constexpr bool is_known_version(uint16_t version) {
  return (version >= kTls10 && version < kTls12) || version == kDtls10 || is_at_least_12(version);
}

// read_record_header casts the byte without a check, so a value outside this list can turn up and
// must be expected.
enum class Content : uint8_t {
  ChangeCipherSpec = 20,
  Alert = 21,
  Handshake = 22,
  ApplicationData = 23,
};

enum class Message : uint8_t {
  HelloRequest = 0,
  ClientHello = 1,
  ServerHello = 2,
  HelloVerifyRequest = 3,
  NewSessionTicket = 4,
  Certificate = 11,
  ServerKeyExchange = 12,
  CertificateRequest = 13,
  ServerHelloDone = 14,
  CertificateVerify = 15,
  ClientKeyExchange = 16,
  Finished = 20,
  CertificateStatus = 22,
};

enum class Level : uint8_t { Warning = 1, Fatal = 2 };

// CloseNotify is 0, so a zero cannot stand for "no alert".
enum class Alert : uint8_t {
  CloseNotify = 0,
  UnexpectedMessage = 10,
  BadRecordMac = 20,
  RecordOverflow = 22,
  DecompressionFailure = 30,
  HandshakeFailure = 40,
  BadCertificate = 42,
  UnsupportedCertificate = 43,
  CertificateExpired = 45,
  CertificateUnknown = 46,
  IllegalParameter = 47,
  DecodeError = 50,
  InsufficientSecurity = 71,
  InternalError = 80,
  NoRenegotiation = 100,
};

// The byte that one of these enumerations is on the wire.
template <class Enum>
constexpr uint8_t wire(Enum value) {
  return static_cast<uint8_t>(value);
}

inline constexpr size_t kRandomSize = 32;
// One byte of type, two of version and two of fragment size.
inline constexpr size_t kRecordHeaderSize = 5;
// One byte of type and three of length.
inline constexpr size_t kMessageHeaderSize = 4;
inline constexpr size_t kMaxContentSize = 16384;
// Comes to 18432. Protection makes a fragment longer than its content: GCM adds 8 + 16 = 24 bytes,
// and our CBC with a 48-byte MAC up to 16 + 48 + 16 = 80, though a peer may pad with as many as
// 256.
inline constexpr size_t kMaxFragmentSize = kMaxContentSize + 2048;
// Our own bound on a handshake message: room for any certificate chain in use.
inline constexpr size_t kMaxMessageSize = 128 * 1024;

}  // namespace qor::tls
