/*
 * Checks a chip's signature by choosing a public key for its card type and verifying ECDSA over
 * the UID. originality_key maps the type to a curve and point, verify_originality decodes the
 * point and does the check, and check_originality chains the two. Nothing here talks to a reader:
 * the caller brings the type, signature and UID.
 */
#include "card/originality.hpp"

#include <qor/originality.h>

#include "base/hex.hpp"
#include "crypto/signature.hpp"

// The points are a 04 byte, then x and y. On secp128r1 that is 1 + 16 + 16 = 33 bytes, or 66 hex
// digits; on secp224r1 it is 57 bytes, or 114 digits.
const char ul_ev1_publickey_str[] =
    "0490933BDCD6E99B4E255E3DA55389A827564E11718E017292FAF23226A96614B8";
const char ntag21x_publickey_str[] =
    "04494E1A386D3D3CFE3DC10E5DE68A499B1C202DB5B132393E89ED19FE5BE8BC61";
const char classic_ev1_publickey_str[] =
    "044F6D3F294DEA5737F0F46FFEE88A356EED95695DD7E0C27A591E6F6F65962BAF";
const char ntag424dna_publickey_str[] =
    "048A9B380AF2EE1B98DC417FECC263F8449C7625CECE82D9B916C992DA"
    "209D68422B81EC20B65A66B5102A61596AF3379200599316A00A1410";
const char desfire_ev2_publickey_str[] =
    "04B304DC4C615F5326FE9383DDEC9AA892DF3A57FA7FFB3276192BC0EA"
    "A252ED45A865E3B093A3D0DCE5BE29E92F1392CE7DE321E3E5C52B3A";
const char desfire_light_publickey_str[] =
    "040E98E117AAA36457F43173DC920A8757267F44CE4EC5ADD3C5407557"
    "1AEBBF7B942A9774A1D94AD02572427E5AE0A2DD36591B1FB34FCF3D";
const char mifare_plus_ev1_publickey_str[] =
    "044409ADC42F91A8394066BA83D872FB1D16803734E911170412DDF8BA"
    "D1A4DADFD0416291AFE1C748253925DA39A5F39A1C557FFACD34C62E";

namespace qor {
namespace {

constexpr size_t kMaxUidSize = 10;  // a triple-size UID

}  // namespace

// The result points into the arrays above, so it stays valid for as long as the program runs.
Result<OriginalityKey> originality_key(uint8_t card_type) {
  using crypto::Curve;
  switch (card_type) {
    case VX_MIFARE_ULTRALIGHT_EV1_11:
    case VX_MIFARE_ULTRALIGHT_EV1_21:
      return OriginalityKey{Curve::Secp128r1, ul_ev1_publickey_str};
    case VX_NTAG_210:
    case VX_NTAG_210U:
    case VX_NTAG_212:
    case VX_NTAG_213:
    case VX_NTAG_213_TT:
    case VX_NTAG_215:
    case VX_NTAG_216:
      return OriginalityKey{Curve::Secp128r1, ntag21x_publickey_str};
    case VX_MIFARE_CLASSIC_1K:
    case VX_MIFARE_CLASSIC_4K:
      return OriginalityKey{Curve::Secp128r1, classic_ev1_publickey_str};
    case VX_NTAG_424_DNA:
    case VX_NTAG_424_DNA_TT:
      return OriginalityKey{Curve::Secp224r1, ntag424dna_publickey_str};
    case VX_MIFARE_DESFIRE_EV2_2K:
    case VX_MIFARE_DESFIRE_EV2_4K:
    case VX_MIFARE_DESFIRE_EV2_8K:
      return OriginalityKey{Curve::Secp224r1, desfire_ev2_publickey_str};
    case VX_MIFARE_DESFIRE_LIGHT:
      return OriginalityKey{Curve::Secp224r1, desfire_light_publickey_str};
    default:
      // Kept apart from QOR_NOT_NXP_GENUINE, so that a caller can tell a chip that cannot be
      // checked from one that failed.
      return fail(QOR_UNSUPPORTED_CARD_TYPE);
  }
}

Status verify_originality(const OriginalityKey& key, ByteView signature, ByteView uid) {
  // The UID itself stands where a digest would. One as long as the curve's order can be given a
  // valid signature from the public key alone, so only UIDs that ISO/IEC 14443 allows are taken.
  if (uid.size() > kMaxUidSize) return fail(QOR_PARAMETERS_ERROR);
  const auto public_key = crypto::PublicKey::ec(key.curve, from_hex(key.point));
  // A key that cannot be built says nothing about the chip, hence a code of its own.
  if (!public_key) return fail(QOR_OPEN_SSL_DYNAMIC_LIB_FAILED);
  // Nor does it take a private key to sign a digest of 0.
  if (std::ranges::all_of(uid, [](uint8_t byte) { return byte == 0; })) {
    return fail(QOR_NOT_NXP_GENUINE);
  }
  // The signature is r and then s, 32 bytes on secp128r1 and 56 on secp224r1. A caller may pass a
  // 56-byte buffer for either curve, as the excess is cut off.
  if (!crypto::verify_ecdsa_raw(*public_key, uid, at_most(signature, 2 * public_key->size()))) {
    return fail(QOR_NOT_NXP_GENUINE);
  }
  return {};
}

Status check_originality(uint8_t card_type, ByteView signature, ByteView uid) {
  QOR_TRY(key, originality_key(card_type));
  return verify_originality(key, signature, uid);
}

}  // namespace qor
