/*
 * Sends short commands for a tag's counters, version and tamper status. The queries pass their
 * answers through `exactly`, so a wrong length ends in QOR_BUFFER_OVERFLOW and the code after it
 * can index a fixed array.
 */
#include "card/tag_queries.hpp"

#include "card/exact_answer.hpp"

namespace qor {
namespace {

constexpr Command kGetVersion{0xB0};
constexpr Command kReadCounter{0xB1};
constexpr Command kIncrementCounter{0xB2};
constexpr Command kReadTamperStatus{0xB4};

}  // namespace

Result<uint32_t> read_counter(Reader& reader, uint8_t counter, uint8_t mode, ByteView password) {
  QOR_TRY(value,
          exactly<4>(password.empty() ? reader.query({kReadCounter, 0, counter})
                                      : reader.transact({kReadCounter, mode, counter}, password),
                     QOR_BUFFER_OVERFLOW));
  return little_endian(value);
}

Status increment_counter(Reader& reader, uint8_t counter, uint32_t increment) {
  return reader.send({kIncrementCounter, 0, counter}, Block{}.le32(increment));
}

Status read_tag_version(Reader& reader, ByteSpan version) {
  const auto answer = exactly<8>(reader.query({kGetVersion}), QOR_BUFFER_OVERFLOW);
  // A failure overwrites the caller's buffer with zeros, so no older version is left in it.
  copy_bytes(answer.value_or(ByteArray<8>{}), version);
  return status_of(answer);
}

QOR_T2T_VERSION parse_tag_version(FixedView<8> version) {
  return {version[0], version[1], version[2], version[3],
          version[4], version[5], version[6], version[7]};
}

Result<TamperStatus> read_tamper_status(Reader& reader) {
  QOR_TRY(answer, exactly<5>(reader.query({kReadTamperStatus}), QOR_BUFFER_OVERFLOW));
  // The first four bytes form one member and the fifth stands alone.
  return TamperStatus{{answer[0], answer[1], answer[2], answer[3]}, answer[4]};
}

}  // namespace qor
