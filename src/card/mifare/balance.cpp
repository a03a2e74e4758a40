#include "card/mifare/balance.hpp"

#include "card/mifare/value.hpp"

namespace qor::mifare {
namespace {

constexpr uint8_t kFirstCopy = 61;
constexpr uint8_t kSecondCopy = 62;

Result<int32_t> read_copy(Reader& reader, const Key& key, uint8_t block) {
  QOR_TRY(value, read_value(reader, key, Address::absolute(block)));
  if (!value.address) return fail(QOR_VALUE_BLOCK_ADDR_INVALID);
  return value.amount;
}

// Copies that are one apart are read as a debit of one unit that reached only one of them.
int32_t reconcile(int32_t a, int32_t b) {
  const auto [low, high] = std::minmax(a, b);
  return int64_t{high} - low == 1 ? low : high;
}

}  // namespace

Result<int32_t> read_balance(Reader& reader, const Key& key) {
  const Result<int32_t> first = read_copy(reader, key, kFirstCopy);
  const Result<int32_t> second = read_copy(reader, key, kSecondCopy);
  if (first && second) return reconcile(*first, *second);
  return second ? second : first;
}

Status write_balance(Reader& reader, const Key& key, int32_t credit) {
  // Each copy's value address names the other.
  const Status first = write_value(reader, key, Address::absolute(kFirstCopy), credit, kSecondCopy);
  const Status second =
      write_value(reader, key, Address::absolute(kSecondCopy), credit, kFirstCopy);
  return first ? second : first;
}

}  // namespace qor::mifare
