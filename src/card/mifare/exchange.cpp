/*
 * Runs a command on a block in steps: begin, wait for the intro, judge it and, for a read, fetch
 * the data. The card-level calls first turn the key into a request, so a rejected key returns
 * before the reader is used, while the exchange-level ones take a finished request. Failures
 * travel in the status of the Reply, which keeps the final intro next to an error.
 */
#include "card/mifare/exchange.hpp"

namespace qor::mifare {
namespace {

Reply run(Reader& reader, Request request, ByteView block, Final final) {
  const Status sent = reader.begin_with_block(request, block);
  if (!sent) return {sent};
  const Result<Intro> intro = reader.await_intro(request.code, final);
  if (!intro) return {status_of(intro)};
  return {judge_final(*intro, request.code, final), *intro};
}

bool data_follows(const Reply& reply) {
  const bool warned = code_of(reply.status) == QOR_VALUE_BLOCK_ADDR_INVALID;
  // After the address warning the data is fetched too, but only if the intro passes is_sealed,
  // since its length is relied on next.
  return reply.status || (warned && is_sealed(reply.intro.bytes));
}

}  // namespace

Reply read_exchange(Reader& reader, Request request, ByteView block, size_t size) {
  Reply reply = run(reader, request, block, Final::Standard);
  if (!data_follows(reply)) return reply;
  Result<Bytes> data = read_exact_block(reader, reply.intro, size);
  if (!data) return {status_of(data), reply.intro};
  reply.data = std::move(*data);
  return reply;
}

Reply write_exchange(Reader& reader, Request request, ByteView block) {
  return run(reader, request, block, Final::Patient);
}

Reply read_from_card(Reader& reader, const Key& key, Command code, AddressField address,
                     size_t size) {
  const auto command = key.command(code);
  if (!command) return {status_of(command)};
  return read_exchange(reader, command->request, Block{}.bytes(address).bytes(command->key), size);
}

Reply write_to_card(Reader& reader, const Key& key, Command code, AddressField address,
                    ByteView payload) {
  const auto command = key.command(code);
  if (!command) return {status_of(command)};
  return write_exchange(reader, command->request,
                        Block{}.bytes(address).bytes(command->key).bytes(payload));
}

Result<Bytes> read_exact_block(Reader& reader, const Intro& intro, size_t size) {
  // The announced length is one more than the data: 16 bytes need an intro that says 17.
  if (intro.length() != size + 1) return fail(QOR_COMMUNICATION_ERROR);
  return reader.read_block(intro.length());
}

}  // namespace qor::mifare
