#include "apps/javacard/pins.hpp"

#include "apps/javacard/exchange.hpp"

namespace qor::javacard {
namespace {

constexpr uint8_t kLogIn = 0x20;
constexpr uint8_t kGetTries = 0x21;
constexpr uint8_t kChangePin = 0x22;
constexpr uint8_t kUnblockPin = 0x23;
constexpr uint8_t kEnablePin = 0x24;
constexpr uint8_t kDisablePin = 0x25;

constexpr uint8_t kUnblockingCode = 0x02;  // in P1

}  // namespace

Status log_in(Reader& reader, bool second, ByteView pin) {
  return send(reader, {kLogIn, second}, pin);
}

Status unblock_pin(Reader& reader, bool second, ByteView code) {
  return send(reader, Header{kUnblockPin, second}.with(kUnblockingCode), code);
}

Status enable_pin(Reader& reader, bool second) { return send(reader, {kEnablePin, second}); }

Status disable_pin(Reader& reader, bool second) { return send(reader, {kDisablePin, second}); }

Result<uint16_t> pin_tries_left(Reader& reader, uint8_t selector) {
  QOR_TRY(answer, fetch(reader, {kGetTries, selector}));
  return ByteReader{answer}.be16();
}

Status change_pin(Reader& reader, uint8_t selector, ByteView new_pin) {
  return send(reader, {kChangePin, selector}, new_pin);
}

}  // namespace qor::javacard
