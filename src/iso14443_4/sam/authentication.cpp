#include "iso14443_4/sam/authentication.hpp"

#include "crypto/compare.hpp"
#include "crypto/random.hpp"
#include "iso14443_4/desfire_host/byte_strings.hpp"
#include "iso14443_4/desfire_host/handshake.hpp"
#include "iso14443_4/truncated_mac.hpp"

namespace qor::sam {
namespace {

using crypto::BlockCipher;
using desfire_host::rotated_left;

constexpr uint8_t kLockUnlock = 0x10;
constexpr uint8_t kAuthenticateHost = 0xA4;

constexpr uint8_t kMaxHostMode = 2;
constexpr uint8_t kSwitchMode = 0x03;

constexpr size_t kNonceSize = 12;
constexpr size_t kMacSize = 8;
constexpr size_t kBlockSize = crypto::kAesBlockSize;

Result<Bytes> next_step(Channel channel, const Apdu& command, size_t size) {
  QOR_TRY(data, channel.expect(command, kSwContinue));
  if (data.size() != size) return fail(QOR_SAM_APDU_ERROR);
  return std::move(data);
}

ByteArray<kMacSize> nonce_mac(FixedView<16> key, ByteView nonce, uint8_t mode) {
  return truncated_mac(key, ByteWriter{}.bytes(nonce).u8(mode).fill(3));
}

// Kxe, the key of the last two passes.
Result<BlockCipher> derive_key(FixedView<16> key, ByteView rnd_a, ByteView rnd_b) {
  Bytes mixed = to_bytes(rnd_a.first(5));
  desfire_host::xor_into(mixed, rnd_b);
  const auto vector = ByteWriter{}.bytes(rnd_a.last(5)).bytes(rnd_b.last(5)).bytes(mixed).u8(0x91);
  QOR_TRY(derived, BlockCipher::aes128(key).encrypt_ecb(vector));
  return BlockCipher::aes(derived);
}

Status exchange_cryptograms(Channel channel, uint8_t ins, const BlockCipher& key,
                            ByteView challenge) {
  QOR_TRY(rnd_b, key.decrypt_cbc(challenge));
  QOR_TRY(rnd_a, crypto::random_bytes<kBlockSize>());
  QOR_TRY(response, key.encrypt_cbc(ByteWriter{}.bytes(rnd_a).bytes(rotated_left(rnd_b, 2))));
  QOR_TRY(proof, channel.expect(request(ins, 0x00, response)));
  const auto echo = key.decrypt_cbc(at_most(proof, kBlockSize));
  if (!echo || !crypto::constant_time_equal(*echo, rotated_left(rnd_a, 2))) {
    return fail(QOR_SAM_CRYPTO_ERROR);
  }
  return {};
}

Status run_three_passes(Channel channel, const Apdu& opening, FixedView<16> key, uint8_t mode) {
  QOR_TRY(rnd_b, next_step(channel, opening, kNonceSize));
  QOR_TRY(rnd_a, crypto::random_bytes<kNonceSize>());
  const auto ours = ByteWriter{}.bytes(nonce_mac(key, rnd_b, mode)).bytes(rnd_a);
  QOR_TRY(theirs, next_step(channel, request(opening.ins, 0x00, ours), kMacSize + kBlockSize));
  if (!crypto::constant_time_equal(at_most(theirs, kMacSize), nonce_mac(key, rnd_a, mode))) {
    return fail(QOR_SAM_CRYPTO_ERROR);
  }
  QOR_TRY(derived, derive_key(key, rnd_a, rnd_b));
  return exchange_cryptograms(channel, opening.ins, derived, ByteView{theirs}.last(kBlockSize));
}

}  // namespace

Result<desfire_host::Key> authenticate_with_delivery_key(Channel channel, uint8_t key_no,
                                                         uint8_t key_version, Refusals refusals) {
  desfire_host::Handshake handshake{desfire_host::Key::des(ByteArray<8>{}),
                                    desfire_host::Scheme::Legacy};
  const ByteArray<2> key_reference{key_no, key_version};
  QOR_TRY(challenge, channel.expect(request(kAuthenticateHost, 0x00, key_reference), kSwContinue,
                                    refusals.challenge));
  QOR_TRY(response, handshake.respond(challenge, QOR_SAM_AUTH_ERROR));
  QOR_TRY(proof, channel.expect(request(kAuthenticateHost, 0x00, response), kSwSuccess,
                                refusals.response));
  if (!handshake.accepts(proof)) return fail(QOR_SAM_AUTH_ERROR);
  return handshake.session_key();
}

Status authenticate_av2(Channel channel, FixedView<16> key, uint8_t key_no, uint8_t key_version,
                        uint8_t host_mode) {
  if (host_mode > kMaxHostMode) return fail(QOR_PARAMETERS_ERROR);
  const ByteArray<3> data{key_no, key_version, host_mode};
  return run_three_passes(channel, request(kAuthenticateHost, 0x00, data), key, host_mode);
}

Status switch_to_av2(Channel channel, FixedView<16> master_key, uint8_t key_version) {
  const ByteArray<5> data{0x00, key_version};
  return run_three_passes(channel, request(kLockUnlock, kSwitchMode, data), master_key,
                          kSwitchMode);
}

}  // namespace qor::sam
