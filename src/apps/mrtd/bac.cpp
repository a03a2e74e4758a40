#include "apps/mrtd/bac.hpp"

#include <functional>

#include "apps/mrtd/channel.hpp"
#include "crypto/compare.hpp"
#include "crypto/hash.hpp"
#include "crypto/random.hpp"

namespace qor::mrtd {
namespace {

constexpr ByteArray<7> kApplicationId{0xA0, 0x00, 0x00, 0x02, 0x47, 0x10, 0x01};
constexpr Apdu kSelectApplication{.ins = 0xA4, .p1 = 0x04, .p2 = 0x0C, .data = kApplicationId};
constexpr Apdu kGetChallenge{.ins = 0x84, .ne = kNonceSize};
constexpr uint8_t kMutualAuthenticate = 0x82;

thread_local Share reader_share;

Result<Bytes> send(Reader& reader, const Apdu& apdu) {
  return require_success(send_raw(reader, encode_short_apdu(apdu)));
}

// The MAC comes first: nothing is decrypted that the chip has not vouched for.
Result<Share> check_chip_proof(const Keys& keys, ByteView proof, NonceView reader_nonce,
                               NonceView chip_nonce) {
  ByteReader fields{proof, MRTD_SECURE_CHANNEL_SESSION_FAILED};
  QOR_TRY(cryptogram, fields.fixed<kCryptogramSize>());
  QOR_TRY(mac, fields.take(kMacSize));
  QOR_CHECK(check_mac(keys.mac, cryptogram, mac));
  QOR_TRY(theirs, open_chip_cryptogram(keys.encryption, cryptogram, reader_nonce));
  if (!crypto::constant_time_equal(theirs.nonce, chip_nonce)) return fail(fields.error());
  return theirs;
}

Keys session_keys(const Share& ours, const Share& theirs) {
  Key seed;
  std::ranges::transform(ours.key, theirs.key, seed.begin(), std::bit_xor<uint8_t>{});
  return derive_keys(seed);
}

}  // namespace

Keys document_keys(FixedView<kProtoKeyLength> proto_key) {
  const Bytes digest = crypto::hash(crypto::Hash::Sha1, proto_key);
  return derive_keys(ByteView{digest}.first<kKeySize>());
}

Status renew_reader_share() {
  QOR_CHECK(crypto::fill_random(reader_share.nonce));
  return crypto::fill_random(reader_share.key);
}

Result<Bytes> reader_proof(const Keys& keys, const Share& ours, NonceView chip_nonce) {
  QOR_TRY(proof, encrypt(keys.encryption,
                         ByteWriter{}.bytes(ours.nonce).bytes(chip_nonce).bytes(ours.key)));
  QOR_TRY(mac, retail_mac(keys.mac, pad(proof)));
  append(proof, mac);
  return proof;
}

Result<Share> open_chip_cryptogram(FixedView<kKeySize> encryption_key,
                                   FixedView<kCryptogramSize> cryptogram, NonceView reader_nonce) {
  QOR_TRY(bytes, decrypt(encryption_key, cryptogram));
  const ByteView plain = bytes;
  if (!crypto::constant_time_equal(plain.subspan(kNonceSize, kNonceSize), reader_nonce)) {
    return fail(MRTD_SECURE_CHANNEL_SESSION_FAILED);
  }
  return Share{plain.first<kNonceSize>(), plain.last<kKeySize>()};
}

uint64_t initial_ssc(NonceView chip_nonce, NonceView reader_nonce) {
  return uint64_t{big_endian(chip_nonce.last<4>())} << 32 | big_endian(reader_nonce.last<4>());
}

Result<Session> authenticate(Reader& reader, FixedView<kProtoKeyLength> proto_key) {
  ReadLog::forget(reader);
  QOR_CHECK(send(reader, kSelectApplication));
  QOR_TRY(challenge, send(reader, kGetChallenge));
  QOR_TRY(chip_nonce,
          ByteReader{challenge, MRTD_SECURE_CHANNEL_SESSION_FAILED}.fixed<kNonceSize>());

  const Keys keys = document_keys(proto_key);
  QOR_CHECK(renew_reader_share());
  const Share ours = std::exchange(reader_share, {});
  QOR_TRY(proof, reader_proof(keys, ours, chip_nonce));
  QOR_TRY(
      answer,
      send(reader, {.ins = kMutualAuthenticate, .data = proof, .ne = kCryptogramSize + kMacSize}));
  QOR_TRY(theirs, check_chip_proof(keys, answer, ours.nonce, chip_nonce));
  return Session{session_keys(ours, theirs), initial_ssc(chip_nonce, ours.nonce)};
}

}  // namespace qor::mrtd
