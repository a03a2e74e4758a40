// Bytes for tests. Nothing in this folder uses the library's framing, parsing or crypto code, so
// that one mistake cannot pass on both sides.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor::test {

using Data = std::vector<std::uint8_t>;
using DataView = std::span<const std::uint8_t>;

// Blank-separated words: "0A" or "0A0B0C", "FF*16" for a run, 'text' for ASCII, and "ck" for the
// reader protocol's checksum of the bytes since the last one. Throws on anything else.
Data bytes(std::string_view words);
// "0A 0B 0C"
std::string hex(DataView data);
// start, start + 1, ... with a period of 251, so that a misplaced block or page shows.
Data counting(std::size_t size, std::uint8_t start = 0);

inline Data copy(DataView data) { return {data.begin(), data.end()}; }
// Throws when the range is not inside the data.
Data slice(DataView data, std::size_t start, std::size_t count);
Data operator+(Data left, const Data& right);
// A BER element, its length in the shortest form (ISO/IEC 8825-1).
Data tlv(std::uint8_t tag, const Data& contents);

std::uint8_t frame_checksum(DataView data);

}  // namespace qor::test
