#include "core/description.hpp"

#include <optional>

#include "base/ascii.hpp"
#include "base/hex.hpp"
#include "base/status_text.hpp"
#include "base/text.hpp"
#include "base/thread_texts.hpp"
#include "core/commands/identity.hpp"
#include "core/models.hpp"

namespace qor {
namespace {

// A query of the reader, which fails as the reader's commands do when there is no handle.
template <class Query>
auto ask(Reader* reader, Query query) -> decltype(query(*reader)) {
  if (!reader) return fail(QOR_DEVICE_WRONG_HANDLE);
  return query(*reader);
}

std::string failure(const char* query, QOR_STATUS status) {
  return format("%s(): %s", query, status_string(status).c_str());
}

std::string serial_line(Reader* reader) {
  const auto serial = ask(reader, read_serial_text);
  if (!serial) return failure("GetReaderSerialDescriptionHnd", serial.error());
  const std::string text = ascii::is_alnum(static_cast<char>(serial->front()))
                               ? std::string{field_text(as_text(*serial))}
                               : to_hex(*serial, LetterCase::Upper, ":") + ":";
  return "Serial number: " + text;
}

std::string hardware_line(Reader* reader) {
  const auto version = ask(reader, read_hardware_version);
  if (!version) return failure("GetReaderHardwareVersionHnd", version.error());
  return format("HW type= %d | HW ver= %d", version->major, version->minor);
}

std::string firmware_line(Reader* reader) {
  const auto version = ask(reader, read_firmware_version);
  if (!version) return failure("GetReaderFirmwareVersionHnd", version.error());
  const auto build = ask(reader, read_build_number);
  return format("FW version: %d.%d.", version->major, version->minor) +
         (build ? std::to_string(*build) : "???\n\t" + failure("GetBuildNumberHnd", build.error()));
}

}  // namespace

const char* describe_reader(QOR_HANDLE* handle) {
  std::optional<Reader> opened;
  if (handle) opened.emplace(*handle);
  Reader* const reader = opened ? &*opened : nullptr;

  const std::string rule = std::string(37, '=') + "\n";
  std::string text = "\n" + rule + "   Info about QorReader:\n" + rule + rule;
  text += serial_line(reader) + "\n" + rule;
  text += hardware_line(reader) + "\n";
  text += firmware_line(reader) + "\n" + rule;
  if (const auto type = ask(reader, read_reader_type)) {
    text += format("ReaderType: %X : %s\n", *type, model_name(*type)) + rule;
  }

  static ThreadTexts<1025, 15> descriptions;
  return descriptions.put(text);
}

}  // namespace qor
