#include "ndef/uri.hpp"

#include "base/byte_writer.hpp"

namespace qor::ndef {
namespace {

// By code: NFC Forum URI Record Type Definition 1.0, table 3.
// clang-format off
constexpr std::array<std::string_view, 0x24> kPrefixes{
    /* 00 */ "", "http://www.", "https://www.", "http://",
    /* 04 */ "https://", "tel:", "mailto:", "ftp://anonymous:anonymous@",
    /* 08 */ "ftp://ftp.", "ftps://", "sftp://", "smb://",
    /* 0C */ "nfs://", "ftp://", "dav://", "news:",
    /* 10 */ "telnet://", "imap:", "rtsp://", "urn:",
    /* 14 */ "pop:", "sip:", "sips:", "tftp:",
    /* 18 */ "btspp://", "btl2cap://", "btgoep://", "tcpobex://",
    /* 1C */ "irdaobex://", "file://", "urn:epc:id:", "urn:epc:tag:",
    /* 20 */ "urn:epc:pat:", "urn:epc:raw:", "urn:epc:", "urn:nfc:",
};
// clang-format on

}  // namespace

Bytes abbreviate(std::string_view scheme) {
  const auto known = std::ranges::find(kPrefixes, scheme);
  if (known == kPrefixes.end()) return ByteWriter{}.u8(0).text(scheme).take();
  return ByteWriter{}.u8(known - kPrefixes.begin()).take();
}

Bytes expanded_payload(const Record& record) {
  if (as_text(record.type) != kUriType || record.payload.empty()) return to_bytes(record.payload);
  const uint8_t code = record.payload[0];
  const std::string_view prefix = code < kPrefixes.size() ? kPrefixes[code] : "";
  return ByteWriter{}.text(prefix).bytes(record.payload.subspan(1)).take();
}

}  // namespace qor::ndef
