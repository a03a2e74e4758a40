#include "iso14443_4/desfire_host/chaining.hpp"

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

void xor_into(ByteSpan target, ByteView mask) {
  for (size_t i = 0; i < std::min(target.size(), mask.size()); ++i) target[i] ^= mask[i];
}

void rotate_left(ByteSpan bytes, size_t count) {
  if (count < bytes.size()) std::rotate(bytes.begin(), bytes.subspan(count).begin(), bytes.end());
}

Bytes rotated_left(ByteView bytes, size_t count) {
  Bytes rotated = to_bytes(bytes);
  rotate_left(rotated, count);
  return rotated;
}

void shift_left(ByteSpan bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = low_byte(bytes[i] << 1 | (i + 1 < bytes.size() ? bytes[i + 1] >> 7 : 0));
  }
}

}  // namespace qor::desfire_host
