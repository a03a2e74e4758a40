#include "iso14443_4/desfire_host/chaining.hpp"

#include "iso14443_4/desfire_host/byte_strings.hpp"

namespace qor::desfire_host {
namespace {

ByteSpan whole_blocks(const Key& key, ByteSpan data) {
  return data.first(data.size() - data.size() % key.block_size());
}

void apply_ecb(const crypto::BlockCipher& cipher, ByteSpan blocks, Operation operation) {
  const auto result =
      operation == Operation::Encipher ? cipher.encrypt_ecb(blocks) : cipher.decrypt_ecb(blocks);
  copy_bytes(result.value(), blocks);
}

}  // namespace

void chain_blocks(const Key& key, ByteSpan iv, ByteSpan data, Direction direction,
                  Operation operation) {
  const crypto::BlockCipher cipher = key.cipher();
  for (ByteSpan rest = whole_blocks(key, data); !rest.empty();
       rest = rest.subspan(key.block_size())) {
    const ByteSpan block = rest.first(key.block_size());
    if (direction == Direction::Send) {
      xor_into(block, iv);
      apply_ecb(cipher, block, operation);
      copy_bytes(block, iv);
    } else {
      const Bytes received = to_bytes(block);
      apply_ecb(cipher, block, operation);
      xor_into(block, iv);
      copy_bytes(received, iv);
    }
  }
}

void chain_blocks_for_sam(const Key& key, ByteSpan iv, ByteSpan data, Operation operation) {
  if (key.type() == KeyType::Des) {
    const auto direction = operation == Operation::Encipher ? Direction::Send : Direction::Receive;
    chain_blocks(key, iv, data, direction, operation);
  } else {
    apply_ecb(key.cipher(), whole_blocks(key, data), operation);
  }
}

size_t padded_size(size_t size, size_t block_size) {
  if (size == 0 || block_size == 0) return std::max(size, block_size);
  return (size + block_size - 1) / block_size * block_size;
}

}  // namespace qor::desfire_host
