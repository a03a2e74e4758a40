#include "support/cards/type2_tag.hpp"

namespace qor::test {
namespace {

constexpr std::size_t kLockPage = 2;
constexpr std::size_t kOtpPage = 3;

}  // namespace

Type2Tag::Type2Tag(std::uint8_t card_type, std::size_t user_size, std::size_t total_size) {
  type = card_type;
  linear_size = user_size;
  memory.resize(total_size);
  store(0, slice(uid, 0, 3));
  store(4, slice(uid, 3, 4));
}

std::size_t Type2Tag::block_number(std::size_t sector, std::size_t block) const {
  return 256 * sector + block;
}

// Four pages, rolling over at the end.
Data Type2Tag::read_block(const Access&, std::size_t block) {
  if (4 * block >= memory.size()) throw kAddressExceeded;
  return slice(memory + memory, 4 * block, 16);
}

void Type2Tag::write_block(const Access& access, std::size_t block) {
  if (4 * block >= memory.size()) throw kAddressExceeded;
  if (block < kLockPage) throw kWritingError;
  for (std::size_t i = 0; i < 4; ++i) {
    std::uint8_t& byte = memory[4 * block + i];
    // In the lock and one-time pages, a bit once set stays set.
    byte = block <= kOtpPage ? byte | access.payload[i] : access.payload[i];
  }
}

}  // namespace qor::test
