#include "ndef/uri.hpp"

#include "base/byte_writer.hpp"

namespace qor::ndef {
namespace {

// By code: NFC Forum URI Record Type Definition 1.0, table 3.
constexpr auto kPrefixes = std::to_array<std::string_view>({"",
                                                            "http://www.",
                                                            "https://www.",
                                                            "http://",
                                                            "https://",
                                                            "tel:",
                                                            "mailto:",
                                                            "ftp://anonymous:anonymous@",
                                                            "ftp://ftp.",
                                                            "ftps://",
                                                            "sftp://",
                                                            "smb://",
                                                            "nfs://",
                                                            "ftp://",
                                                            "dav://",
                                                            "news:",
                                                            "telnet://",
                                                            "imap:",
                                                            "rtsp://",
                                                            "urn:",
                                                            "pop:",
                                                            "sip:",
                                                            "sips:",
                                                            "tftp:",
                                                            "btspp://",
                                                            "btl2cap://",
                                                            "btgoep://",
                                                            "tcpobex://",
                                                            "irdaobex://",
                                                            "file://",
                                                            "urn:epc:id:",
                                                            "urn:epc:tag:",
                                                            "urn:epc:pat:",
                                                            "urn:epc:raw:",
                                                            "urn:epc:",
                                                            "urn:nfc:"});
static_assert(kPrefixes.size() == 0x24);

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
