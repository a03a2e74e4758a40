/*
 * Splits text into blocks at its dashed lines and decodes what stands between them. A block that
 * is never closed is dropped.
 */
#include "tls/x509/pem.hpp"

#include <iterator>
#include <optional>

#include "base/ascii.hpp"
#include "base/base64.hpp"

namespace qor::tls {
namespace {

bool is_base64_digit(uint8_t c) {
  return ascii::is_alnum(static_cast<char>(c)) || c == '+' || c == '/';
}

}  // namespace

std::vector<Bytes> pem_blocks(ByteView text) {
  std::vector<Bytes> blocks;
  // Where the body of the open block starts, just behind its opening line.
  std::optional<size_t> opened;
  for (size_t line = 0; line < text.size();) {
    // A last line without a newline ends at text.size(): the failed search is cut to size - 1, and
    // 1 is added.
    const size_t next = std::min(as_text(text).find('\n', line), text.size() - 1) + 1;
    if (text[line] == '-' && opened) {
      blocks.push_back(decode_base64(text.subspan(*opened, line - *opened)));
      opened.reset();
    } else if (text[line] == '-') {
      opened = next;
    }
    line = next;
  }
  return blocks;
}

Bytes decode_base64(ByteView text) {
  Bytes digits;  // not a string: this may be a private key
  std::ranges::copy_if(text, std::back_inserter(digits), is_base64_digit);
  // One digit carries 6 bits, too few for a byte.
  if (digits.size() % 4 == 1) digits.pop_back();
  return from_base64(as_text(digits)).value_or(Bytes{});
}

}  // namespace qor::tls
