#include "iso14443_4/ntag424/sdm.hpp"

#include "base/byte_reader.hpp"
#include "base/byte_writer.hpp"
#include "crypto/compare.hpp"
#include "iso14443_4/ntag424/session_key.hpp"
#include "iso14443_4/truncated_mac.hpp"

namespace qor::ntag424 {
namespace {

using crypto::BlockCipher;

constexpr ByteArray<2> kEncLabel{0xC3, 0x3C};
constexpr ByteArray<2> kMacLabel{0x3C, 0xC3};

// In the PICC data tag.
constexpr uint8_t kHasUid = 0x87;  // the mirror bit, and the bits of the UID's length
constexpr uint8_t kHasCounter = 0x40;

Secret<16> session_key(const Tap& tap, ByteView label) {
  return derive_session_key(tap.file_read_key, label,
                            ByteWriter{}.bytes(tap.uid).le24(tap.read_counter));
}

}  // namespace

Secret<16> sdm_enc_key(const Tap& tap) { return session_key(tap, kEncLabel); }
Secret<16> sdm_mac_key(const Tap& tap) { return session_key(tap, kMacLabel); }

bool sdm_mac_holds(const Tap& tap, ByteView mac_input, FixedView<8> mac) {
  return crypto::constant_time_equal(truncated_mac(sdm_mac_key(tap), mac_input), mac);
}

Status decrypt_file_data(const Tap& tap, ByteSpan data) {
  const BlockCipher cipher = BlockCipher::aes128(sdm_enc_key(tap));
  QOR_TRY(iv, cipher.encrypt_ecb(ByteWriter{}.le24(tap.read_counter).fill(13)));
  QOR_TRY(plain, cipher.decrypt_cbc(data, iv));
  copy_bytes(plain, data);
  return {};
}

Result<PiccData> decrypt_picc_data(FixedView<16> meta_read_key, std::span<uint8_t, 16> data) {
  QOR_TRY(plain, BlockCipher::aes128(meta_read_key).decrypt_cbc(data));
  copy_bytes(plain, data);

  ByteReader fields{plain};
  PiccData picc{.tag = *fields.u8()};
  if ((picc.tag & kHasUid) != 0) picc.uid = *fields.array<7>();
  if ((picc.tag & kHasCounter) != 0) picc.read_counter = *fields.le24();
  return picc;
}

}  // namespace qor::ntag424
