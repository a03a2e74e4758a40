/*
 * Fetches signatures with a single command whose first parameter selects the form. The forms
 * without a key answer with a signature followed by a UID field of fixed size, so the block is
 * split from its end. The forms with a key send a key block and expect a signature of 56 bytes,
 * with the card type in the intro.
 */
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

Result<SignedUid> read_signed_uid(Reader& reader, SignatureForm form, uint8_t& uid_size,
                                  uint8_t& card_type) {
  // If the command itself fails, both outputs keep what the caller had in them.
  QOR_TRY(intro, reader.command({kReadSignature, static_cast<uint8_t>(form)}));
  card_type = intro.val0();
  uid_size = intro.val1();
  if (intro.length() == 0) return fail(QOR_BUFFER_OVERFLOW);
  QOR_TRY(block, reader.read_block(intro.length()));
  // Without these two checks, the split and the copy below could run out of bounds.
  if (block.size() < kMaxUidSize || uid_size > kMaxUidSize) return fail(QOR_BUFFER_OVERFLOW);
  const ByteView signature = ByteView{block}.first(block.size() - kMaxUidSize);
  if (form == SignatureForm::Plain && signature.size() != kShortSignatureSize) {
    return fail(QOR_BUFFER_OVERFLOW);
  }
  SignedUid signed_uid{to_bytes(signature), {}};
  copy_bytes(ByteView{block}.subspan(signature.size(), uid_size), signed_uid.uid);
  return signed_uid;
}

Result<CardSignature> read_ntag_dna_signature(Reader& reader, const NtagDnaSignatureKey& key) {
  return read_with_key(reader, {kReadSignature, kNtagDnaForm, key.card_key_number},
                       Block{}.u8(key.source).u8(key.reader_slot).padded(key.key, kKeyFieldSize));
}

Result<CardSignature> read_desfire_signature(Reader& reader, const DesfireSignatureKey& key) {
  const ByteView head = at_most(key.key, kKeyFieldSize);
  Block block;
  block.u8(key.source).u8(key.reader_slot).padded(head, kKeyFieldSize);
  block.le24(key.aid).u8(key.card_key_number).u8(key.authenticate);
  // A 24-byte key is sent in two parts: 16 bytes in the key field and the other 8 here, after the
  // flags. The block grows from 23 to 31 bytes.
  if (key.type_bits == k3k3desBits) block.padded(key.key.subspan(head.size()), kKeyTailSize);
  // For 3K3DES this is 0x10 | 0x03 = 0x13.
  return read_with_key(reader, {kReadSignature, low_byte(key.type_bits | kDesfireForm)}, block);
}

}  // namespace qor
