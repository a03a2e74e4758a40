#include "core/commands/atecc608.hpp"

namespace qor {
namespace {

constexpr Command kWrite{0xC7};
constexpr Command kRead{0xC8};

}  // namespace

Status write_atecc(Reader& reader, AteccWrite operation, uint8_t parameter, ByteView data) {
  const Request request{kWrite, static_cast<uint8_t>(operation), parameter};
  return data.empty() ? status_of(reader.command(request)) : reader.send(request, data);
}

Status write_atecc_key(Reader& reader, AteccWrite operation, uint8_t slot,
                       const AteccPrivateKey& key) {
  return write_atecc(reader, operation, slot,
                     Block{}.u8(key.mode).bytes(key.prefix).bytes(key.first).bytes(key.second));
}

Result<Answer> read_atecc(Reader& reader, AteccRead operation, uint8_t parameter, bool with_block) {
  QOR_TRY(intro, reader.command({kRead, static_cast<uint8_t>(operation), parameter}));
  if (!with_block) return Answer{intro, {}};
  return reader.read_answer(intro);
}

Result<Bytes> read_atecc_data(Reader& reader, AteccRead operation) {
  QOR_TRY(answer, read_atecc(reader, operation, 0, true));
  return std::move(answer.data);
}

Result<ByteArray<2>> read_atecc_locks(Reader& reader) {
  QOR_TRY(answer, read_atecc(reader, AteccRead::LockStatus, 0, false));
  return ByteArray<2>{answer.intro.val0(), answer.intro.val1()};
}

}  // namespace qor
