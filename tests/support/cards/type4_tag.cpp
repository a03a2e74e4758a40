/*
 * Serves reads and writes on two byte strings, the capability container and the NDEF file, through
 * one pointer to member. The application must be selected first, then a file by its identifier;
 * restart undoes both. NLEN lives in the first two bytes of file, so the host and message() see
 * the same state.
 */
#include "support/cards/type4_tag.hpp"

#include <algorithm>

namespace qor::test {
namespace {

Data be16(std::size_t value) { return sw(static_cast<std::uint16_t>(value)); }

}  // namespace

// The file size includes the two bytes of NLEN. The container's 15 bytes match the 000F it begins
// with, so an added field must change that as well.
Type4Tag::Type4Tag(std::size_t file_size, std::size_t max_write)
    : capabilities(bytes("000F 20 00F6") + be16(max_write) + bytes("04 06 E104") + be16(file_size) +
                   bytes("00 00")),
      file(file_size),
      max_write_(max_write) {
  type = 0x12;
}

Data Type4Tag::message() const { return slice(file, 2, std::size_t{file[0]} << 8 | file[1]); }

void Type4Tag::set_message(const Data& message) {
  const std::size_t size = file.size();
  file = be16(message.size()) + message;
  file.resize(size);
}

void Type4Tag::restart() {
  in_application_ = false;
  selected_ = nullptr;
}

Data Type4Tag::respond(const Data& command) {
  const auto apdu = CommandApdu::parse(command);
  if (!active || !apdu || apdu->cla != 0) return sw(0x6E00);
  if (apdu->ins == 0xA4) return select(*apdu);
  if (!selected_) return sw(0x6986);
  const auto answer = std::ranges::find(answers, command, &std::pair<Data, Data>::first);
  if (selected_ == &Type4Tag::file && answer != answers.end()) return answer->second;

  Data& content = this->*selected_;
  const std::size_t offset = apdu->p1p2();
  // A write must end inside the file, which therefore never grows. A read without data may start
  // right at the end and gives no bytes and 0x9000.
  if (offset + apdu->data.size() > content.size()) return sw(0x6B00);
  if (apdu->ins == 0xB0) {
    return slice(content, offset, std::min(apdu->ne, content.size() - offset)) + sw(0x9000);
  }
  if (apdu->ins != 0xD6) return sw(0x6D00);
  if (selected_ != &Type4Tag::file) return sw(0x6982);
  if (apdu->data.size() > max_write_) return sw(0x6700);
  std::ranges::copy(apdu->data, content.begin() + static_cast<std::ptrdiff_t>(offset));
  return sw(0x9000);
}

Data Type4Tag::select(const CommandApdu& apdu) {
  if (apdu.p1p2() == 0x0400 && apdu.data == bytes("D2 76 00 00 85 01 01")) {
    in_application_ = true;
    return sw(0x9000);
  }
  if (!in_application_ || apdu.p1p2() != 0x000C) return sw(0x6A82);
  // An unknown identifier also drops the file that was selected before.
  selected_ = apdu.data == bytes("E1 03")   ? &Type4Tag::capabilities
              : apdu.data == bytes("E1 04") ? &Type4Tag::file
                                            : nullptr;
  return sw(selected_ ? 0x9000 : 0x6A82);
}

}  // namespace qor::test
