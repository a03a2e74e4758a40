/*
 * Turns the tests' notation into bytes and back, and builds, joins and cuts byte strings. bytes
 * splits its input into words and leaves the hexadecimal ones to hex_word. Results are copies, so
 * they never share storage with their input.
 */
#include "support/data.hpp"

#include <cstdio>
#include <stdexcept>

namespace qor::test {
namespace {

Data hex_word(const std::string& word) {
  const std::string digits = word.substr(0, word.find('*'));
  if (digits.size() % 2 != 0 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    throw std::invalid_argument{"not bytes: " + word};
  }
  Data data;
  // Without a star, digits is the whole word and counts once; 0A0B*2 gives 0A 0B 0A 0B.
  const int times = digits == word ? 1 : std::stoi(word.substr(digits.size() + 1));
  for (int round = 0; round < times; ++round) {
    for (std::size_t i = 0; i < digits.size(); i += 2) {
      data.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
  }
  return data;
}

}  // namespace

Data bytes(std::string_view words) {
  constexpr std::string_view kBlanks = " \t\n";
  Data data;
  std::size_t sealed = 0;
  for (auto at = words.find_first_not_of(kBlanks); at != words.npos;) {
    const bool quoted = words[at] == '\'';
    // For an open quote find gives npos, and npos + 1 wraps to 0, which the next line catches.
    // Otherwise end lies just past the closing quote.
    const auto end = quoted ? words.find('\'', at + 1) + 1 : words.find_first_of(kBlanks, at);
    if (end == 0) throw std::invalid_argument{"a quote is left open"};
    const std::string word{words.substr(at, end - at)};
    if (word == "ck") {
      // 02 01 ck gives 02 ^ 01 = 03, plus 7 = 0A. The next ck starts after this byte.
      data.push_back(frame_checksum(DataView{data}.subspan(sealed)));
      sealed = data.size();
    } else {
      data = std::move(data) + (quoted ? Data(word.begin() + 1, word.end() - 1) : hex_word(word));
    }
    at = words.find_first_not_of(kBlanks, end);
  }
  return data;
}

std::string hex(DataView data) {
  std::string text;
  for (const std::uint8_t byte : data) {
    char word[4];
    std::snprintf(word, sizeof word, " %02X", byte);
    text += word;
  }
  return text.erase(0, 1);
}

Data counting(std::size_t size, std::uint8_t start) {
  Data data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(start + i % 251);
  return data;
}

Data slice(DataView data, std::size_t start, std::size_t count) {
  // In this order the subtraction cannot wrap, and no sum can overflow on a huge count. An empty
  // slice at the very end is allowed.
  if (start > data.size() || count > data.size() - start) throw std::out_of_range{"slice"};
  return copy(data.subspan(start, count));
}

Data operator+(Data left, const Data& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

Data tlv(std::uint8_t tag, const Data& contents) {
  Data length;
  // The low byte comes first and each higher one goes in front of it; empty contents still give
  // one byte, 00. A size of 300 becomes 82 01 2C.
  for (std::size_t rest = contents.size(); rest != 0 || length.empty(); rest >>= 8) {
    length.insert(length.begin(), static_cast<std::uint8_t>(rest));
  }
  if (contents.size() >= 0x80) {
    length.insert(length.begin(), static_cast<std::uint8_t>(0x80 + length.size()));
  }
  return Data{tag} + length + contents;
}

std::uint8_t frame_checksum(DataView data) {
  unsigned sum = 0;
  for (const std::uint8_t byte : data) sum ^= byte;
  return static_cast<std::uint8_t>(sum + 7);
}

}  // namespace qor::test
