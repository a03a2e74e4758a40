#include "ndef/typed/typed_api.hpp"

#include <qor/ndef_typed.h>

#include "base/text.hpp"
#include "ndef/emulation/message.hpp"
#include "ndef/read.hpp"
#include "ndef/write.hpp"

namespace qor::ndef {
namespace {

Result<Bytes> read_first_payload(Reader& reader, std::string_view type_start) {
  QOR_TRY(record, read_record(reader, 1, 1));
  if (!as_text(record.type).starts_with(type_start)) return fail(QOR_NDEF_MESSAGE_NOT_COMPATIBLE);
  return std::move(record.payload);
}

// A URI is known by its scheme, whatever type of record it came in.
Result<Bytes> read_first_payload(Reader& reader, const Kind& kind) {
  return read_first_payload(reader, kind.is_uri() ? "" : kind.type);
}

template <class T>
Result<T> compatible(std::optional<T> fields) {
  if (!fields) return fail(QOR_NDEF_MESSAGE_NOT_COMPATIBLE);
  return std::move(*fields);
}

}  // namespace

Status write_typed(Reader& reader, uint8_t destination, const Result<TypedRecord>& record) {
  QOR_CHECK(status_of(record));
  uint8_t formatted = 0;
  switch (destination) {
    case QOR_NDEF_TO_READER:
      return store_emulated_record(reader, record->view());
    case QOR_NDEF_TO_CARD:
      return append_record(reader, 1, record->view(), formatted);
    case QOR_NDEF_TO_READER_RAM:
      return load_emulated_record(reader, record->view());
    default:
      return fail(QOR_PARAMETERS_ERROR);
  }
}

Status read_fields(Reader& reader, const Kind& kind, std::initializer_list<TextBuffer> fields) {
  QOR_TRY(payload, read_first_payload(reader, kind));
  QOR_TRY(values, compatible(split(kind, as_text(payload))));
  size_t index = 0;
  for (const TextBuffer field : fields) copy_text(values[index++], field);
  return {};
}

Status read_bare_field(Reader& reader, const Kind& kind, TextBuffer field) {
  QOR_TRY(payload, read_first_payload(reader, kind));
  QOR_TRY(values, compatible(split(kind, as_text(payload))));
  values[0].copy(field.data(), field.size());
  return {};
}

Status read_wifi(Reader& reader, TextBuffer ssid, TextBuffer authentication, TextBuffer encryption,
                 TextBuffer key) {
  QOR_TRY(payload, read_first_payload(reader, kWifiType));
  const WifiCredential credential = split_wifi(payload);
  copy_text(credential.ssid, ssid);
  if (!credential.authentication.empty()) copy_text(credential.authentication, authentication);
  if (!credential.encryption.empty()) copy_text(credential.encryption, encryption);
  copy_text(credential.key, key);
  return {};
}

Result<std::string> read_bluetooth(Reader& reader) {
  QOR_TRY(payload, read_first_payload(reader, kBluetoothType));
  return compatible(bluetooth_address(payload));
}

}  // namespace qor::ndef
