#include "apps/javacard/abilities.hpp"

#include <qor/javacard_pki.h>

namespace qor::javacard {
namespace {

// Sizes in bits, filled up with zeros.
using Sizes = std::array<uint16_t, 9>;

// In these three, a size's position is its code.
constexpr Sizes kRsa = {512, 736, 768, 896, 1024, 1280, 1536, 1984, 2048};
constexpr Sizes kPrime = {112, 128, 160, 192, 224, 256, 384, 521};
constexpr Sizes kBinary = {113, 131, 163, 193, 233, 239, 283, 409, 571};

constexpr Sizes kRsaWithout736 = {512, 768, 896, 1024, 1280, 1536, 1984, 2048};
constexpr Sizes kPrimeFrom160 = {160, 192, 224, 256, 384, 521};

struct EcSizes {
  Sizes prime = {};
  Sizes binary = {};

  Sizes of(uint8_t key_type) const {
    if (key_type == QOR_JC_KEY_EC_PRIME) return prime;
    return key_type == QOR_JC_KEY_EC_BINARY ? binary : Sizes{};
  }
};

struct Abilities {
  uint8_t applet_type = 0;
  Sizes rsa = {};
  EcSizes ec = {};
  EcSizes ec_generated = {};
};

constexpr Abilities kApplets[] = {
    {DIDavaru81, kRsa, {.prime = {128, 160, 192, 224, 256}}},
    {VIReduro22,
     kRsaWithout736,
     {.prime = kPrime, .binary = {113, 131, 163, 193, 233, 239, 283, 409}},
     {.prime = kPrime, .binary = {113, 131, 163, 193}}},
    {ZODivezo30, kRsaWithout736, {.prime = {192, 256, 384}}},
    {ZUVudove10, kRsaWithout736},
    {DARiviva145, kRsa, {.prime = kPrimeFrom160}, {.prime = kPrimeFrom160}},
};

Abilities abilities_of(uint8_t applet_type) {
  const auto* found = std::ranges::find(kApplets, applet_type, &Abilities::applet_type);
  return found != std::end(kApplets) ? *found : Abilities{};
}

Result<uint8_t> position_in(const Sizes& sizes, uint16_t bits, QOR_STATUS unlisted) {
  const auto* found = std::ranges::find(sizes, bits);
  if (bits == 0 || found == sizes.end()) return fail(unlisted);
  return low_byte(found - sizes.begin());
}

Status check_size(const Sizes& sizes, uint16_t bits) {
  return status_of(position_in(sizes, bits, QOR_APDU_UNSUPPORTED_KEY_SIZE));
}

}  // namespace

Status check_rsa_size(uint8_t applet_type, uint16_t bits) {
  return check_size(abilities_of(applet_type).rsa, bits);
}

Status check_ec_size(uint8_t applet_type, uint8_t key_type, uint16_t bits) {
  return check_size(abilities_of(applet_type).ec.of(key_type), bits);
}

Status check_ec_generation(uint8_t applet_type, uint8_t key_type, uint16_t bits) {
  return check_size(abilities_of(applet_type).ec_generated.of(key_type), bits);
}

Status check_algorithms(uint8_t applet_type, uint8_t cipher, uint8_t digest, uint8_t padding) {
  // An applet signs with every kind of key that it can hold.
  const Abilities applet = abilities_of(applet_type);
  const bool has_cipher = (cipher == QOR_JC_CIPHER_RSA && applet.rsa != Sizes{}) ||
                          (cipher == QOR_JC_CIPHER_ECDSA && applet.ec.prime != Sizes{});
  if (!has_cipher || digest != 0 || padding != 0) return fail(QOR_APDU_UNSUPPORTED_ALGORITHMS);
  return {};
}

Result<uint8_t> size_code(uint8_t key_type, uint16_t bits) {
  const Sizes sizes = key_type <= QOR_JC_KEY_RSA_CRT ? kRsa : EcSizes{kPrime, kBinary}.of(key_type);
  return position_in(sizes, bits, QOR_APDU_WRONG_KEY_SIZE);
}

}  // namespace qor::javacard
