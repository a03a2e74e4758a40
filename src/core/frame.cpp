#include "core/frame.hpp"

#include "base/byte_writer.hpp"

namespace qor {
namespace {

bool acknowledges_chained_apdu(const Intro& intro) {
  return intro.is(Intro::kAcknowledge, Command{0x94}) && intro.val1() == 0x5A;
}

Status accept_if(bool good) {
  if (!good) return fail(QOR_COMMUNICATION_ERROR);
  return {};
}

template <class Make>
std::vector<Bytes> pieces(ByteView bytes, size_t size, Make make) {
  std::vector<Bytes> made;
  while (!bytes.empty()) {
    const ByteView piece = at_most(bytes, size);
    made.push_back(make(piece));
    bytes = bytes.subspan(piece.size());
  }
  return made;
}

}  // namespace

uint8_t xor_of(ByteView bytes, uint8_t start) {
  for (const uint8_t byte : bytes) start ^= byte;
  return start;
}

uint8_t checksum(ByteView data) { return low_byte(xor_of(data) + 7); }

Bytes seal(ByteView data) { return ByteWriter{}.bytes(data).u8(checksum(data)).take(); }

bool is_sealed(ByteView block) {
  return !block.empty() && block.back() == checksum(block.first(block.size() - 1));
}

std::vector<Bytes> sealed_pieces(ByteView bytes, size_t size) { return pieces(bytes, size, seal); }

std::vector<Bytes> counted_pieces(ByteView bytes, size_t size) {
  return pieces(bytes, size, [](ByteView piece) { return ByteWriter{}.counted(1, piece).take(); });
}

Intro Intro::command(Request request, uint8_t length) {
  Intro intro{{kCommand.head, static_cast<uint8_t>(request.code), kCommand.trailer, length,
               request.par0, request.par1}};
  intro.bytes.back() = checksum(ByteView{intro.bytes}.first(6));
  return intro;
}

Status judge_first(const Intro& intro, Command command) {
  QOR_CHECK(accept_if(is_sealed(intro.bytes)));
  if (intro.is(Intro::kError)) return fail(intro.bytes[1]);
  return accept_if(intro.is(Intro::kResponse, command) || intro.is(Intro::kAcknowledge, command));
}

Status judge_final(const Intro& intro, Command command, Final final) {
  QOR_CHECK(accept_if(is_sealed(intro.bytes)));
  if (intro.has_mark_of(Intro::kError)) return fail(intro.bytes[1]);
  const bool interim = intro.is(Intro::kStillWorking, command) || acknowledges_chained_apdu(intro);
  return accept_if(intro.is(Intro::kResponse, command) || (interim && final == Final::Standard));
}

}  // namespace qor
