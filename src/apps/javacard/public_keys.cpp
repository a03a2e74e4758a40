#include "apps/javacard/public_keys.hpp"

#include "apps/javacard/cache.hpp"
#include "apps/javacard/exchange.hpp"
#include "apps/javacard/keys.hpp"

uint8_t pub_key_modulus[QOR_JC_MAX_ANSWER];
uint16_t len_pub_key_modulus;
uint8_t pub_key_field[QOR_JC_MAX_ANSWER];
uint16_t len_pub_key_field;
uint8_t pub_key_ab[QOR_JC_MAX_ANSWER];
uint16_t len_pub_key_ab;
uint8_t pub_key_g[QOR_JC_MAX_ANSWER];
uint16_t len_pub_key_g;
uint8_t pub_key_r[QOR_JC_MAX_ANSWER];
uint16_t len_pub_key_r;
uint16_t pub_key_k;
uint16_t pub_key_size_bits;
uint16_t pub_key_designator;

namespace qor::javacard {
namespace {

// Its answer is r, and then the cofactor, the key size and the designator.
constexpr uint8_t kGetOrder = 0x67;

struct Part {
  uint8_t ins;
  Cache cache;
};

constexpr Part kRsaParts[] = {
    {0x53, {pub_key_modulus, len_pub_key_modulus}},
    {0x54, {pub_key_field, len_pub_key_field}},
};

constexpr Part kEcParts[] = {
    {0x63, {pub_key_modulus, len_pub_key_modulus}}, {0x64, {pub_key_field, len_pub_key_field}},
    {0x65, {pub_key_ab, len_pub_key_ab}},           {0x66, {pub_key_g, len_pub_key_g}},
    {kGetOrder, {pub_key_r, len_pub_key_r}},
};

Result<uint16_t> pop_be16(Bytes& answer) {
  if (answer.size() < 2) return fail(QOR_COMMUNICATION_ERROR);
  const auto number = static_cast<uint16_t>(big_endian(ByteView{answer}.last(2)));
  answer.resize(answer.size() - 2);
  return number;
}

Result<EcKeySize> pop_key_size(Bytes& answer) {
  QOR_TRY(designator, pop_be16(answer));
  QOR_TRY(bits, pop_be16(answer));
  return EcKeySize{bits, designator};
}

Status keep_curve_facts(Bytes& answer) {
  QOR_TRY(size, pop_key_size(answer));
  QOR_TRY(cofactor, pop_be16(answer));
  pub_key_k = cofactor;
  pub_key_size_bits = size.bits;
  pub_key_designator = size.designator;
  return {};
}

bool fits(const Part& part, const PartOutput& output) {
  return output.buffer.data() && output.length == part.cache.length;
}

Status fetch_parts(Reader& reader, uint8_t index, std::span<const Part> parts,
                   std::span<const PartOutput> outputs) {
  for (size_t i = 0; i < parts.size(); ++i) {
    QOR_TRY(answer, fetch(reader, {parts[i].ins, index}));
    if (parts[i].ins == kGetOrder) QOR_CHECK(keep_curve_facts(answer));
    parts[i].cache.keep(answer);
    outputs[i].length = parts[i].cache.length;
  }
  return {};
}

Status copy_parts(std::span<const Part> parts, std::span<const PartOutput> outputs) {
  if (!std::ranges::equal(parts, outputs, fits)) return fail(QOR_APDU_WRONG_KEY_PARAMS);
  for (size_t i = 0; i < parts.size(); ++i) copy_bytes(parts[i].cache.bytes(), outputs[i].buffer);
  return {};
}

}  // namespace

Status get_rsa_public_key(Reader& reader, uint8_t index, PartOutput modulus, PartOutput exponent) {
  QOR_CHECK(check_key_index(index));
  const PartOutput parts[] = {modulus, exponent};
  if (fits(kRsaParts[0], modulus)) return copy_parts(kRsaParts, parts);
  return fetch_parts(reader, index, kRsaParts, parts);
}

Result<CurveFacts> get_ec_public_key(Reader& reader, uint8_t index,
                                     const std::array<PartOutput, 5>& parts) {
  QOR_CHECK(check_key_index(index));
  if (fits(kEcParts[0], parts[0])) {
    QOR_CHECK(copy_parts(kEcParts, parts));
    return CurveFacts{pub_key_k, pub_key_size_bits, pub_key_designator};
  }
  QOR_CHECK(fetch_parts(reader, index, kEcParts, parts));
  return CurveFacts{};
}

Result<EcKeySize> get_ec_key_size(Reader& reader, uint8_t index) {
  QOR_CHECK(check_key_index(index));
  QOR_TRY(answer, fetch(reader, {kGetOrder, index}));
  return pop_key_size(answer);
}

}  // namespace qor::javacard
