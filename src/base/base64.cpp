/*
 * Converts between bytes and Base64 text, three bytes to four digits at a time when encoding and
 * digit by digit when decoding.
 */
#include "base/base64.hpp"

namespace qor {
namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr unsigned kDigitBits = 6;

}  // namespace

std::string to_base64(ByteView bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const ByteView group = at_most(bytes.subspan(start), 3);
    // A short last group is shifted up as if followed by zero bytes. The single byte 0x4D becomes
    // 0x4D0000, giving digits 19 and 16 and then padding: "TQ==".
    const uint32_t bits = big_endian(group) << (8 * (3 - group.size()));
    for (size_t i = 0; i < 4; ++i) {
      text += i <= group.size() ? kDigits[(bits >> (kDigitBits * (3 - i))) & 0x3F] : kPadding;
    }
  }
  return text;
}

std::optional<Bytes> from_base64(std::string_view text) {
  Bytes bytes;
  size_t bits = 0;
  unsigned pending = 0;
  bool padded = false;
  for (const char character : text) {
    padded = padded || character == kPadding;
    const size_t digit = kDigits.find(character);
    if (digit == std::string_view::npos) continue;
    if (padded) return std::nullopt;
    // Older bits may shift out at the top; only the lowest `pending` bits still count.
    bits = bits << kDigitBits | digit;
    pending += kDigitBits;
    if (pending >= 8) {
      pending -= 8;
      bytes.push_back(low_byte(bits >> pending));
    }
  }
  // Six bits are left only after a lone digit. Two or three digits leave four or two bits, which
  // are dropped.
  if (pending == kDigitBits) return std::nullopt;
  return bytes;
}

}  // namespace qor
