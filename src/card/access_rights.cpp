#include "card/access_rights.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kSetRight{0x50};
constexpr Command kGetRight{0x51};
constexpr Command kSetTypedRight{0x5D};
constexpr Command kGetTypedRight{0x5E};

constexpr size_t kRightSize = 9;
constexpr uint8_t kCountedType = 1;
constexpr unsigned kMinutesPerHour = 60;

Block encode(const Right& right) {
  unsigned days = 0;
  for (size_t day = 0; day < right.days.size(); ++day) {
    if (right.days[day] != 0) days |= 1U << day;
  }
  return Block{}
      .le16(right.span_begin)
      .le16(right.span_end)
      .le16(right.begin_hour * kMinutesPerHour + right.begin_minute)
      .le16(right.end_hour * kMinutesPerHour + right.end_minute)
      .u8(days);
}

Result<Right> decode(ByteReader& fields) {
  QOR_TRY(span_begin, fields.le16());
  QOR_TRY(span_end, fields.le16());
  QOR_TRY(begin, fields.le16());
  QOR_TRY(end, fields.le16());
  QOR_TRY(days, fields.u8());
  Right right{.span_begin = span_begin,
              .span_end = span_end,
              .begin_hour = low_byte(begin / kMinutesPerHour),
              .begin_minute = low_byte(begin % kMinutesPerHour),
              .end_hour = low_byte(end / kMinutesPerHour),
              .end_minute = low_byte(end % kMinutesPerHour)};
  for (size_t day = 0; day < right.days.size(); ++day) right.days[day] = low_byte(days >> day & 1);
  return right;
}

}  // namespace

Result<Right> read_right(Reader& reader, uint8_t index) {
  QOR_TRY(answer, query_strictly(reader, {kGetRight, index}));
  ByteReader fields = answer.fields();
  return decode(fields);
}

Status write_right(Reader& reader, uint8_t index, const Right& right) {
  return reader.send({kSetRight, index}, encode(right), Final::Strict);
}

Status erase_right(Reader& reader, uint8_t index) {
  return reader.send({kSetRight, index}, Block{}.fill(kRightSize, 0xFF), Final::Strict);
}

Result<TypedRight> read_typed_right(Reader& reader, uint8_t index) {
  QOR_TRY(answer, query_strictly(reader, {kGetTypedRight, index}));
  ByteReader fields = answer.fields();
  QOR_TRY(type, fields.u8());
  QOR_TRY(record, fields.array<11>());
  return TypedRight{type, record};
}

Status write_typed_right(Reader& reader, uint8_t index, uint8_t type, ByteView record) {
  return reader.send({kSetTypedRight, index}, Block{}.u8(type).bytes(record), Final::Strict);
}

Result<std::optional<CountedRight>> read_counted_right(Reader& reader, uint8_t index) {
  QOR_TRY(typed, read_typed_right(reader, index));
  if (typed.type != kCountedType) return std::nullopt;
  ByteReader fields{typed.record};
  QOR_TRY(right, decode(fields));
  QOR_TRY(max_daily_counter, fields.u8());
  return CountedRight{right, max_daily_counter};
}

Status write_counted_right(Reader& reader, uint8_t index, const CountedRight& counted) {
  return write_typed_right(reader, index, kCountedType,
                           encode(counted.right).u8(counted.max_daily_counter).u8(0));
}

}  // namespace qor
