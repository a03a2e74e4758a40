#include "core/commands/subscription.hpp"

namespace qor {
namespace {

constexpr Command kMakeBusAdminCard{0xFD};
constexpr Command kSubscribe{0xFE};

constexpr uint8_t kBlock = 1;
constexpr uint8_t kSector = 2;

}  // namespace

Status subscribe_block(Reader& reader, uint8_t block, uint32_t value) {
  return reader.send({kSubscribe, kBlock, block}, Block{}.le32(value));
}

Status subscribe_sector(Reader& reader, uint8_t sector, uint32_t value) {
  return reader.send({kSubscribe, kSector, sector}, Block{}.le32(value));
}

Status make_bus_admin_card(Reader& reader, uint32_t value, FixedView<8> data) {
  return reader.send({kMakeBusAdminCard}, Block{}.bytes(data).le24(value));
}

}  // namespace qor
