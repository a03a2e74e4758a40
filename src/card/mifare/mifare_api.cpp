/*
 * Adapts the MIFARE operations to callers that pass plain output parameters. The deliver overloads
 * unpack a result into those outputs, and the linear calls clear `done` before they check
 * anything, because an early return would skip the chunk loop that also clears it. The prebuilt
 * calls make a request from seven raw intro bytes and bypass Key, so its checks of mode and size
 * do not apply to them.
 */
#include "card/mifare/mifare_api.hpp"

namespace qor::mifare::api {
namespace {

Request request_in(FixedView<7> bytes) {
  const Intro intro{to_array(bytes)};
  return {intro.code(), intro.val0(), intro.val1()};
}

}  // namespace

Status deliver(const Reply& reply, ByteSpan data) {
  // Copied whatever the status, so that data that came with a warning still reaches the caller.
  copy_bytes(reply.data, data);
  return reply.status;
}

Status deliver(const Result<Value>& value, int32_t& amount, uint8_t& value_address) {
  QOR_CHECK(value);
  // Set before the address is looked at: a block whose address bytes disagree yields its amount
  // along with the error. A failed read changes neither output.
  amount = value->amount;
  if (!value->address) return fail(QOR_VALUE_BLOCK_ADDR_INVALID);
  value_address = *value->address;
  return {};
}

Status deliver(const FormatOutcome& outcome, uint8_t& sectors) {
  sectors = outcome.sectors;
  return outcome.status;
}

Status read_linear(Reader& reader, const Key& key, Command code, uint16_t address, ByteSpan data,
                   uint16_t& done) {
  done = 0;
  QOR_TRY(command, key.command(code));
  return read_chunks(reader, command, address, data, done);
}

Status write_linear(Reader& reader, const Key& key, uint16_t address, ByteView data,
                    uint16_t& done) {
  done = 0;
  QOR_TRY(command, key.command(kLinearWrite));
  return write_chunks(reader, command, address, data, done);
}

Status read_block_prebuilt(Reader& reader, IntroBuffer intro, ByteView block, ByteSpan data) {
  const Reply reply = read_exchange(reader, request_in(intro), block, data.size());
  // If no intro came, this leaves zeros in the caller's buffer.
  copy_bytes(reply.intro.bytes, intro);
  return deliver(reply, data);
}

Status write_block_prebuilt(Reader& reader, IntroBuffer intro, ByteView prefix, ByteView payload) {
  const Reply reply =
      write_exchange(reader, request_in(intro), Block{}.bytes(prefix).bytes(payload));
  copy_bytes(reply.intro.bytes, intro);
  return reply.status;
}

Status read_linear_prebuilt(Reader& reader, FixedView<7> intro, ByteView block, uint16_t address,
                            ByteSpan data, uint16_t& done) {
  done = 0;
  if (block.size() < kAddressFieldSize) return fail(QOR_PARAMETERS_ERROR);
  // The caller's first four bytes are dropped, since read_chunks puts a fresh address and count
  // there for each chunk. What follows them is sent as the key.
  const KeyedCommand command{request_in(intro), block.subspan(kAddressFieldSize)};
  return read_chunks(reader, command, address, data, done);
}

Status write_linear_prebuilt(Reader& reader, FixedView<7> intro, ByteView key, uint16_t address,
                             ByteView data, uint16_t& done) {
  return write_chunks(reader, {request_in(intro), key}, address, data, done);
}

}  // namespace qor::mifare::api
