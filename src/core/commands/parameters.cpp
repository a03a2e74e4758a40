#include "core/commands/parameters.hpp"

namespace qor {
namespace {

constexpr Command kGetParameters{0xF0};
constexpr uint8_t kPn7462Record = 1;

constexpr size_t kPn7462LeadSize = 16;
constexpr size_t kFactoryLeadSize = 12;
// From `eight` to `d`.
constexpr size_t kCommonFieldsSize = 16;
// Records of this size and more end in `e`.
constexpr size_t kLongRecordSize = 29;

Result<ReaderParameters> decode(ByteReader fields, size_t lead_size, bool has_e) {
  QOR_TRY(lead, fields.take(lead_size));
  QOR_TRY(eight, fields.array<8>());
  QOR_TRY(a, fields.u8());
  QOR_TRY(b, fields.u8());
  QOR_TRY(value, fields.le32());
  QOR_TRY(c, fields.u8());
  QOR_TRY(d, fields.u8());
  QOR_TRY(e, has_e ? fields.u8() : Result<uint8_t>{0});
  return ReaderParameters{to_bytes(lead), eight, a, b, value, c, d, e};
}

}  // namespace

Result<ReaderParameters> read_parameters(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetParameters}));
  const size_t size = answer.data.size();
  if (size < kCommonFieldsSize) return fail(QOR_COMMUNICATION_ERROR);
  const bool has_e = size >= kLongRecordSize;
  return decode(answer.fields(), size - kCommonFieldsSize - (has_e ? 1 : 0), has_e);
}

Result<ReaderParameters> read_pn7462_parameters(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetParameters, kPn7462Record}));
  return decode(answer.fields(), kPn7462LeadSize, true);
}

Result<ReaderParameters> read_factory_parameters(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetParameters}));
  return decode(answer.fields(), kFactoryLeadSize, true);
}

Status check_flash(Reader& reader) { return status_of(reader.command({kFactoryFlashCheck.code})); }

Status check_flash_at_factory_speed(Reader& reader) {
  QOR_TRY(intro, reader.command(kFactoryFlashCheck));
  if (intro.val0() != 1 || intro.val1() != 1) return fail(QOR_READING_ERROR);
  return {};
}

}  // namespace qor
