/*
 * Moves single 16-byte blocks by pairing the command code that fits the form of the address with
 * the shared card exchanges; read_block is read_block_reply with its status checked first, so data
 * that came with a warning is dropped.
 */
#include "card/mifare/block.hpp"

namespace qor::mifare {
namespace {

constexpr BlockCommands kRead{Command{0x16}, Command{0x18}};
constexpr BlockCommands kWrite{Command{0x17}, Command{0x19}};

}  // namespace

Result<BlockData> read_block(Reader& reader, const Key& key, Address address) {
  const Reply reply = read_block_reply(reader, key, address);
  QOR_CHECK(reply.status);
  return ByteReader{reply.data}.array<kBlockSize>();
}

Reply read_block_reply(Reader& reader, const Key& key, Address address) {
  return read_from_card(reader, key, address.pick(kRead), address.field(), kBlockSize);
}

Status write_block(Reader& reader, const Key& key, Address address, FixedView<kBlockSize> data) {
  return write_to_card(reader, key, address.pick(kWrite), address.field(), data).status;
}

}  // namespace qor::mifare
