#include "iso14443_4/sam/version.hpp"

namespace qor::sam {
namespace {

constexpr uint8_t kGetVersion = 0x60;
constexpr size_t kUidOffset = 14;

struct Model {
  ByteArray<5> hardware;  // vendor, type, subtype, major and minor version
  uint8_t mode;           // the last byte: AV1 or AV2
};

// In the order of their type numbers.
constexpr Model kModels[] = {
    {{0x04, 0x01, 0x01, 0x03, 0x02}, 0xA1},
    {{0x04, 0x01, 0x01, 0x03, 0x02}, 0xA2},
    {{0x04, 0x01, 0x01, 0x04, 0x01}, 0xA1},
    {{0x04, 0x01, 0x01, 0x04, 0x01}, 0xA2},
};

}  // namespace

Result<ApduResponse> get_version(Channel channel) {
  return channel.exchange(request(kGetVersion, 0x00));
}

Result<Identity> decode_identity(ByteView version) {
  uint32_t type = 0;
  for (const Model& model : kModels) {
    ++type;
    if (!starts_with(version, model.hardware) || version.back() != model.mode) continue;
    ByteReader fields{version};
    QOR_CHECK(fields.skip(kUidOffset));
    QOR_TRY(uid, fields.array<7>());
    return Identity{type, uid};
  }
  return Identity{};
}

}  // namespace qor::sam
