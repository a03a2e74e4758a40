/*
 * Reads and changes value blocks, with amounts sent as four little-endian bytes. The three
 * changing operations share send_amount and differ only in command code and address field. A read
 * goes by whether data came, not by the status alone, because an amount can arrive with a warning.
 */
#include "card/mifare/value.hpp"

namespace qor::mifare {
namespace {

constexpr BlockCommands kRead{Command{0x1D}, Command{0x1F}};
constexpr BlockCommands kWrite{Command{0x1E}, Command{0x20}};
constexpr BlockCommands kIncrement{Command{0x21}, Command{0x23}};
constexpr BlockCommands kDecrement{Command{0x22}, Command{0x24}};

Status send_amount(Reader& reader, const Key& key, Command code, AddressField field,
                   int32_t amount) {
  // The cast keeps the two's complement bits, so -2 goes out as FE FF FF FF.
  return write_to_card(reader, key, code, field, Block{}.le32(static_cast<uint32_t>(amount)))
      .status;
}

}  // namespace

Result<Value> read_value(Reader& reader, const Key& key, Address address) {
  const Reply reply =
      read_from_card(reader, key, address.pick(kRead), address.field(), sizeof(int32_t));
  if (reply.data.empty()) return fail(code_of(reply.status));
  Value value{static_cast<int32_t>(little_endian(reply.data)), std::nullopt};
  // After a warning the address stays empty, which is how callers learn of it.
  if (reply.status) value.address = reply.intro.val0();
  return value;
}

Status write_value(Reader& reader, const Key& key, Address address, int32_t amount,
                   uint8_t value_address) {
  // The application's byte travels last in the address field, where the other operations send 0.
  return send_amount(reader, key, address.pick(kWrite), address.field(value_address), amount);
}

Status increment_value(Reader& reader, const Key& key, Address address, int32_t amount) {
  return send_amount(reader, key, address.pick(kIncrement), address.field(), amount);
}

Status decrement_value(Reader& reader, const Key& key, Address address, int32_t amount) {
  return send_amount(reader, key, address.pick(kDecrement), address.field(), amount);
}

}  // namespace qor::mifare
