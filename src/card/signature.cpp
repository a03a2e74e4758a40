#include "card/signature.hpp"

namespace qor {
namespace {

constexpr Command kReadSignature{0xBF};
constexpr uint8_t kNtagDnaForm = 2;
constexpr uint8_t kDesfireForm = 3;

constexpr uint8_t k3k3desBits = 0x10;
constexpr size_t kKeyFieldSize = 16;
constexpr size_t kKeyTailSize = 8;

Result<CardSignature> read_with_key(Reader& reader, Request request, ByteView block) {
  QOR_TRY(answer, reader.transact(request, block));
  QOR_TRY(signature, answer.fields().array<kLongSignatureSize>());
  return CardSignature{signature, answer.intro.val0()};
}

}  // namespace

Result<CardSignature> read_ntag_dna_signature(Reader& reader, const NtagDnaSignatureKey& key) {
  return read_with_key(reader, {kReadSignature, kNtagDnaForm, key.card_key_number},
                       Block{}.u8(key.source).u8(key.reader_slot).padded(key.key, kKeyFieldSize));
}

Result<CardSignature> read_desfire_signature(Reader& reader, const DesfireSignatureKey& key) {
  const ByteView head = at_most(key.key, kKeyFieldSize);
  Block block;
  block.u8(key.source).u8(key.reader_slot).padded(head, kKeyFieldSize);
  block.le24(key.aid).u8(key.card_key_number).u8(key.authenticate);
  if (key.type_bits == k3k3desBits) block.padded(key.key.subspan(head.size()), kKeyTailSize);
  return read_with_key(reader, {kReadSignature, low_byte(key.type_bits | kDesfireForm)}, block);
}

}  // namespace qor
