#include "iso14443_4/desfire_host/desfire_crypto_api.hpp"

#include "base/byte_writer.hpp"

namespace qor::desfire_host::api {
namespace {

void cipher(const Key& key, ByteSpan iv, ByteSpan data, Ciphering how) {
  if (how.peer == Peer::Sam) return chain_blocks_for_sam(key, iv, data, how.operation);
  chain_blocks(key, iv, data, how.direction, how.operation);
}

uint8_t* into_buffer(Tag& tag, ByteView bytes) {
  uint8_t* const buffer = reserve_buffer(tag, bytes.size());
  std::ranges::copy(bytes, buffer);
  return buffer;
}

}  // namespace

void cipher_block(const Key& key, ByteSpan iv, ByteSpan block, Ciphering how) {
  if (block.size() == key.block_size()) cipher(key, iv, block, how);
}

void cipher_blocks(Tag* tag, const Key* key, ByteSpan iv, ByteSpan data, Ciphering how) {
  if (tag && !key) key = tag->session_key;
  if (tag && iv.empty()) iv = tag->iv;
  if (!key || iv.empty()) return;
  iv = iv.first(key->block_size());
  if (tag && scheme_of(*tag) == Scheme::Legacy) std::ranges::fill(iv, 0);
  if (how.peer == Peer::Sam) how.operation = Operation::Encipher;
  cipher(*key, iv, data, how);
}

void append_crc32(ByteSpan buffer) {
  if (buffer.size() >= 4) copy_bytes(crc32(buffer.first(buffer.size() - 4)), buffer.last(4));
}

uint8_t* preprocess(Tag& tag, ByteSpan data, ssize_t& length, size_t clear, Settings settings,
                    Peer peer) {
  length = -1;
  const auto message = protect(tag, data, clear, settings, peer);
  if (!message) return nullptr;
  uint8_t* const result = equal(*message, data) ? data.data() : into_buffer(tag, *message);
  length = std::ssize(*message);
  return result;
}

uint8_t* postprocess(Tag& tag, ByteSpan data, ssize_t& length, Settings settings) {
  length = -1;
  const auto payload = verify(tag, data, settings);
  if (!payload) return nullptr;

  uint8_t* result = data.data();
  const ssize_t with_status = std::ssize(*payload) + 1;
  if (tag.session_key && data.size() > 1 && mode_of(settings) == QOR_DESFIRE_ENCIPHERED) {
    if (scheme_of(tag) == Scheme::Legacy) {
      data[payload->size()] = kOperationOk;
    } else {
      result = into_buffer(tag, ByteWriter{}.bytes(*payload).u8(kOperationOk));
    }
  }
  length = with_status;
  return result;
}

}  // namespace qor::desfire_host::api
