#include "tls/record/protection.hpp"

#include "base/byte_writer.hpp"
#include "crypto/compare.hpp"
#include "crypto/random.hpp"

namespace qor::tls {
namespace {

using crypto::AesGcm;

constexpr size_t kBlock = crypto::kAesBlockSize;
constexpr size_t kMaxPadding = 256;
constexpr size_t kExplicitNonceSize = 8;

using Associated = ByteArray<13>;

// Without a ByteWriter: this runs for every record, and needs no heap.
Associated associated_data(const RecordId& id, size_t content_size) {
  Associated data{};
  for (size_t i = 0; i < 8; ++i) data[i] = low_byte(id.sequence >> (56 - 8 * i));
  data[8] = wire(id.type);
  data[9] = low_byte(id.version >> 8);
  data[10] = low_byte(id.version);
  data[11] = low_byte(content_size >> 8);
  data[12] = low_byte(content_size);
  return data;
}

// All ones when a < b and else 0, without a branch. Both are far below 2^63.
size_t mask_if_less(size_t a, size_t b) { return 0 - ((a - b) >> 63); }

// The size of the padding with its length byte, or 0 when it is wrong or is not within `room`.
// What is read, and in which order, does not depend on the bytes.
size_t checked_padding(ByteView room) {
  const size_t last = room.back();
  size_t wrong = mask_if_less(room.size(), last + 1) & 0xFF;
  for (size_t i = 0; i < std::min(kMaxPadding, room.size()); ++i) {
    wrong |= mask_if_less(i, last + 1) & (room[room.size() - 1 - i] ^ last);
  }
  return (last + 1) & mask_if_less(wrong, 1);
}

// As many hash blocks as the MAC of this content takes fewer than that of content without padding,
// and one more, so that there is always something to hash.
ByteView hash_filler(size_t mac_size, size_t content_size, size_t padding) {
  static constexpr ByteArray<kMaxPadding + 2 * size_t{128}> kZeros{};
  const unsigned block_bits = mac_hash(mac_size) == crypto::Hash::Sha384 ? 7 : 6;
  // The hash closes with a byte and then a length, which takes an eighth of a block (FIPS 180-4).
  const size_t last_byte = sizeof(Associated) + content_size + (size_t{1} << block_bits) / 8;
  const size_t spared = ((last_byte + padding) >> block_bits) - (last_byte >> block_bits);
  return ByteView{kZeros}.first((spared + 1) << block_bits);
}

}  // namespace

CbcProtection::CbcProtection(crypto::BlockCipher cipher, const TrafficKeys& keys)
    : cipher_(std::move(cipher)),
      hmac_(mac_hash(keys.mac_key.size()), keys.mac_key),
      iv_(keys.iv) {}

Result<CbcProtection> CbcProtection::make(const TrafficKeys& keys) {
  QOR_TRY(cipher, crypto::BlockCipher::aes(keys.key));
  return CbcProtection{std::move(cipher), keys};
}

Bytes CbcProtection::mac(const RecordId& id, ByteView content) {
  return hmac_.update(associated_data(id, content.size())).update(content).finish();
}

Result<ByteView> CbcProtection::seal(const RecordId& id, ByteView content) {
  // Encrypted, a random first block is as good an IV as a random one sent in the clear.
  QOR_TRY(first_block, crypto::random_bytes<kBlock>());
  ByteWriter plain;
  plain.bytes(first_block).bytes(content).bytes(mac(id, content));
  const size_t padding = kBlock - plain.size() % kBlock;
  QOR_TRY(encrypted, encrypt(plain.fill(padding, low_byte(padding - 1))));
  result_ = std::move(encrypted);
  return ByteView{result_};
}

Result<ByteView> CbcProtection::open(const RecordId& id, ByteView fragment) {
  if (fragment.size() % kBlock != 0) return fail(kMalformed);
  if (fragment.size() <= kBlock + hmac_.size()) return fail(kBadRecordMac);
  QOR_TRY(decrypted, decrypt(fragment));
  result_ = std::move(decrypted);
  const ByteView plain = ByteView{result_}.subspan(kBlock);

  // Whoever can tell good padding from bad can decrypt, and the time of one hash block is enough to
  // tell ("Lucky Thirteen"). So the MAC is checked either way, and the blocks are made up.
  const size_t padding = checked_padding(plain.subspan(hmac_.size()));
  const ByteView content = plain.first(plain.size() - hmac_.size() - padding);
  const bool mac_is_right =
      crypto::constant_time_equal(mac(id, content), plain.subspan(content.size(), hmac_.size()));
  hmac_.update(hash_filler(hmac_.size(), content.size(), padding)).finish();
  if ((padding & (0 - size_t{mac_is_right})) == 0) return fail(kBadRecordMac);
  return content;
}

GcmProtection::GcmProtection(AesGcm cipher, ByteView salt) : cipher_(std::move(cipher)) {
  copy_bytes(at_most(salt, kSaltSize), nonce_);
}

Result<GcmProtection> GcmProtection::make(const TrafficKeys& keys) {
  QOR_TRY(cipher, AesGcm::make(keys.key));
  return GcmProtection{std::move(cipher), keys.iv};
}

Result<ByteView> GcmProtection::seal(const RecordId& id, ByteView content) {
  const Associated associated = associated_data(id, content.size());
  const ByteView sequence = ByteView{associated}.first(kExplicitNonceSize);
  result_.resize(kExplicitNonceSize + content.size() + AesGcm::kTagSize);
  copy_bytes(sequence, result_);
  copy_bytes(sequence, ByteSpan{nonce_}.subspan(kSaltSize));
  cipher_.seal(nonce_, associated, content, ByteSpan{result_}.subspan(kExplicitNonceSize));
  return ByteView{result_};
}

Result<ByteView> GcmProtection::open(const RecordId& id, ByteView fragment) {
  if (fragment.size() < kExplicitNonceSize + AesGcm::kTagSize) return fail(kMalformed);
  copy_bytes(fragment.first(kExplicitNonceSize), ByteSpan{nonce_}.subspan(kSaltSize));
  const ByteView sealed = fragment.subspan(kExplicitNonceSize);
  result_.resize(sealed.size() - AesGcm::kTagSize);
  if (!cipher_.open(nonce_, associated_data(id, result_.size()), sealed, result_)) {
    return fail(kBadRecordMac);
  }
  return ByteView{result_};
}

Result<Protection> make_protection(Bulk bulk, const TrafficKeys& keys) {
  if (bulk == Bulk::Gcm) {
    QOR_TRY(gcm, GcmProtection::make(keys));
    return Protection{std::move(gcm)};
  }
  QOR_TRY(cbc, CbcProtection::make(keys));
  return Protection{std::move(cbc)};
}

}  // namespace qor::tls
