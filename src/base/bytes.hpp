// Byte buffers. Keys and PINs pass through many of them, so every buffer is wiped when it is
// released: nobody has to remember which ones matter.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace qor {

using std::size_t;
using std::uint16_t;
using std::uint32_t;
using std::uint64_t;
using std::uint8_t;

// Unlike memset, this is not optimised away.
inline void wipe(void* data, size_t size) {
  if (size != 0) explicit_bzero(data, size);
}

template <class T>
struct WipingAllocator {
  using value_type = T;

  WipingAllocator() = default;
  template <class U>
  WipingAllocator(const WipingAllocator<U>&) {}

  T* allocate(size_t count) { return std::allocator<T>{}.allocate(count); }
  void deallocate(T* data, size_t count) {
    wipe(data, count * sizeof(T));
    std::allocator<T>{}.deallocate(data, count);
  }
  bool operator==(const WipingAllocator&) const = default;
};

using Bytes = std::vector<uint8_t, WipingAllocator<uint8_t>>;
using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

template <size_t N>
using ByteArray = std::array<uint8_t, N>;
template <size_t N>
using FixedView = std::span<const uint8_t, N>;

// A ByteArray for key material: zeros at first, and wiped at the end.
template <size_t N>
struct Secret : ByteArray<N> {
  Secret() : ByteArray<N>{} {}
  Secret(FixedView<N> bytes) { std::copy(bytes.begin(), bytes.end(), this->begin()); }
  Secret(const Secret&) = default;
  Secret& operator=(const Secret&) = default;
  ~Secret() { wipe(this->data(), N); }
};

inline Bytes to_bytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

template <size_t N>
ByteArray<N> to_array(FixedView<N> bytes) {
  ByteArray<N> array;
  std::copy(bytes.begin(), bytes.end(), array.begin());
  return array;
}

inline void append(Bytes& to, ByteView bytes) {
  const size_t start = to.size();
  to.resize(start + bytes.size());
  std::copy(bytes.begin(), bytes.end(), to.begin() + static_cast<std::ptrdiff_t>(start));
}

// Copies as much as fits, and says how much that was.
inline size_t copy_bytes(ByteView from, ByteSpan to) {
  const size_t count = std::min(from.size(), to.size());
  std::copy_n(from.begin(), count, to.begin());
  return count;
}

// The first `count` bytes, or all there are.
inline ByteView at_most(ByteView bytes, size_t count) {
  return bytes.first(std::min(count, bytes.size()));
}

// Not for MACs and other secrets: see crypto/.
inline bool equal(ByteView a, ByteView b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

inline bool starts_with(ByteView bytes, ByteView prefix) {
  return equal(at_most(bytes, prefix.size()), prefix);
}

inline ByteView as_bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view as_text(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A big-endian number without its leading zero bytes.
inline ByteView without_leading_zeros(ByteView number) {
  while (!number.empty() && number.front() == 0) number = number.subspan(1);
  return number;
}

// Cuts a number to a one-byte field.
constexpr uint8_t low_byte(uint64_t value) { return static_cast<uint8_t>(value); }

// The number that up to four bytes spell.
constexpr uint32_t little_endian(ByteView bytes) {
  uint32_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

constexpr uint32_t big_endian(ByteView bytes) {
  uint32_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

}  // namespace qor
