#include "core/description.hpp"

#include <cctype>

#include "base/hex.hpp"
#include "base/status_text.hpp"
#include "base/text.hpp"
#include "base/text_slots.hpp"
#include "core/commands/identity.hpp"
#include "core/models.hpp"

namespace qor {
namespace {

std::string failure(const char* query, QOR_STATUS status) {
  return format("%s(): %s", query, status_text(status));
}

std::string serial_line(Reader& reader) {
  const auto serial = read_serial_text(reader);
  if (!serial) return failure("GetReaderSerialDescriptionHnd", serial.error());
  const std::string text = std::isalnum(serial->front()) != 0
                               ? std::string{field_text(as_text(*serial))}
                               : to_hex(*serial, LetterCase::Upper, ":") + ":";
  return "Serial number: " + text;
}

std::string hardware_line(Reader& reader) {
  const auto version = read_hardware_version(reader);
  if (!version) return failure("GetReaderHardwareVersionHnd", version.error());
  return format("HW type= %d | HW ver= %d", version->major, version->minor);
}

std::string firmware_line(Reader& reader) {
  const auto version = read_firmware_version(reader);
  if (!version) return failure("GetReaderFirmwareVersionHnd", version.error());
  const auto build = read_build_number(reader);
  return format("FW version: %d.%d.", version->major, version->minor) +
         (build ? std::to_string(*build) : "???\n\t" + failure("GetBuildNumberHnd", build.error()));
}

}  // namespace

const char* describe_reader(Reader& reader) {
  const std::string rule = std::string(37, '=') + "\n";
  std::string text = "\n" + rule + "   Info about QorReader:\n" + rule + rule;
  text += serial_line(reader) + "\n" + rule;
  text += hardware_line(reader) + "\n";
  text += firmware_line(reader) + "\n" + rule;
  if (const auto type = read_reader_type(reader)) {
    text += format("ReaderType: %X : %s\n", *type, model_name(*type)) + rule;
  }

  static TextSlots<16, 1025> descriptions;
  const auto description = descriptions.next();
  copy_text(text, description);
  return description.data();
}

}  // namespace qor
