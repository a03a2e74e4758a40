/*
 * Turns an auth mode and the place of a key into the two parameters of a request. The factories
 * report no error themselves: they record whether the key is valid, and command() refuses it
 * later.
 */
#include "card/mifare/key.hpp"

namespace qor::mifare {
namespace {

constexpr uint8_t kSamKeyA = 0x10;
constexpr uint8_t kSamKeyB = 0x11;

bool has_aes_key(uint8_t mode) { return mode == kAesKeyA || mode == kAesKeyB; }

// Bit 0 for key B, bit 1 for AES.
uint8_t mode_code(uint8_t mode) { return (mode & 0x0F) | (has_aes_key(mode) ? kAesModeCode : 0); }

// Unlike has_aes_key, this also holds for a bare kAesModeCode.
bool has_aes_code(uint8_t mode) { return (mode_code(mode) & kAesModeCode) != 0; }

}  // namespace

bool is_auth_mode(uint8_t mode) {
  return mode == kKeyA || mode == kKeyB || has_aes_key(mode) || mode == kAesModeCode;
}

Key Key::in_reader(uint8_t mode, uint8_t index) {
  return {mode, mode_code(mode), index, has_aes_code(mode)};
}

Key Key::in_sam(uint8_t mode, uint8_t index) {
  return {mode, mode == kKeyA ? kSamKeyA : kSamKeyB, index, false};
}

Key Key::automatic(uint8_t mode, uint8_t akm_bits) {
  // akm2 with kAesKeyB gives 0x40 | 0x03 = 0x43.
  return {mode, low_byte(akm_bits | mode_code(mode)), 0, has_aes_code(mode)};
}

Key Key::given(uint8_t mode, ByteView bytes) {
  // A given key sends its mode unchanged, not the mode_code() of it.
  Key key{mode, mode, 0, has_aes_key(mode)};
  key.valid_ = key.valid_ && bytes.size() == key.new_key_size();
  key.bytes_ = to_bytes(bytes);
  return key;
}

Result<KeyedCommand> Key::command(Command code) const {
  if (!valid_) return fail(QOR_PARAMETERS_ERROR);
  return KeyedCommand{{code, par0_, par1_}, bytes_};
}

}  // namespace qor::mifare
