#include "apps/javacard/keys.hpp"

#include <qor/lowlevel/javacard_state.h>

#include "apps/javacard/abilities.hpp"
#include "apps/javacard/exchange.hpp"

namespace qor::javacard {
namespace {

constexpr uint8_t kPutRsaKey = 0x51;
constexpr uint8_t kGenerateRsaKey = 0x52;
constexpr uint8_t kDeleteRsaKey = 0x5F;
constexpr uint8_t kPutEcKey = 0x61;
constexpr uint8_t kGenerateEcKey = 0x62;
constexpr uint8_t kDeleteEcKey = 0x6F;

constexpr uint8_t kMaxKeyIndex = 2;

// P2, above the size code:
constexpr uint8_t kCrtForm = 0x10;
constexpr uint8_t kParameterFlag = 0x10;
constexpr uint8_t kBinaryField = 0x20;
constexpr int kDesignatorShift = 6;

// How a key travels to the applet.
struct Layout {
  uint8_t p2;
  size_t key_size;
  size_t domain_size = 0;  // the part of an EC key that describes its curve
};

bool is_rsa(const KeyRequest& request) { return request.type <= QOR_JC_KEY_RSA_CRT; }

size_t whole_bytes(uint16_t bits) { return (bits + 7U) / 8; }

Result<Layout> rsa_layout(const KeyRequest& request) {
  QOR_TRY(code, size_code(request.type, request.bits));
  QOR_CHECK(check_rsa_size(jc_type, request.bits));
  const size_t n = whole_bytes(request.bits);
  if (request.type == QOR_JC_KEY_RSA_CRT) return Layout{low_byte(kCrtForm | code), 5 * n / 2};
  return Layout{code, 2 * n};
}

Result<Layout> ec_layout(const KeyRequest& request) {
  if (request.params.empty()) return fail(QOR_APDU_WRONG_KEY_PARAMS);
  QOR_CHECK(check_ec_size(jc_type, request.type, request.bits));
  QOR_TRY(code, size_code(request.type, request.bits));
  const bool flag = (request.params.front() & 1) != 0;
  const bool binary = request.type == QOR_JC_KEY_EC_BINARY;
  const size_t n = whole_bytes(request.bits);
  const size_t domain_size = binary ? 5 * n + (flag ? 9 : 5) : 6 * n + (flag ? 4 : 3);
  return Layout{low_byte((binary ? kBinaryField : 0) | (flag ? kParameterFlag : 0) | code),
                domain_size + n, domain_size};
}

Result<Layout> layout_of(const KeyRequest& request) {
  QOR_CHECK(check_key_index(request.index));
  if (request.type > QOR_JC_KEY_EC_PRIME) return fail(QOR_APDU_WRONG_KEY_TYPE);
  return is_rsa(request) ? rsa_layout(request) : ec_layout(request);
}

}  // namespace

Status check_key_index(uint8_t index) {
  if (index > kMaxKeyIndex) return fail(QOR_APDU_WRONG_KEY_PARAMS);
  return {};
}

Status put_private_key(Reader& reader, const KeyRequest& request, ByteView key) {
  QOR_TRY(layout, layout_of(request));
  QOR_TRY(bytes, ByteReader{key, QOR_PARAMETERS_ERROR}.take(layout.key_size));
  const uint8_t ins = is_rsa(request) ? kPutRsaKey : kPutEcKey;
  return send_in_pieces(reader, {ins, request.index, layout.p2}, bytes, kLast);
}

Status generate_key_pair(Reader& reader, const KeyRequest& request, uint8_t designator) {
  QOR_TRY(layout, layout_of(request));
  if (is_rsa(request)) {
    return send(reader, Header{kGenerateRsaKey, request.index, layout.p2}.with(kLast));
  }
  const ByteView domain = request.params.subspan(1);
  if (domain.size() != layout.domain_size) return fail(QOR_APDU_WRONG_KEY_PARAMS);
  const uint8_t p2 = low_byte(designator << kDesignatorShift | layout.p2);
  return send_in_pieces(reader, {kGenerateEcKey, request.index, p2}, domain, kLast);
}

Status delete_rsa_key_pair(Reader& reader, uint8_t index) {
  QOR_CHECK(check_key_index(index));
  return send(reader, {kDeleteRsaKey, index});
}

Status delete_ec_key_pair(Reader& reader, uint8_t index) {
  QOR_CHECK(check_key_index(index));
  return send(reader, {kDeleteEcKey, index});
}

}  // namespace qor::javacard
