#include "core/commands/features.hpp"

#include "base/crc.hpp"

namespace qor {
namespace {

constexpr Command kGetFeature{0xC3};
constexpr Command kSetFeature{0xC4};
constexpr Command kGetMobileData{0xC5};

// ISO/IEC 7816-4. The record is a length byte and a field of this size.
constexpr size_t kMaxAidSize = 16;

}  // namespace

Result<FeatureRecord> read_feature(Reader& reader, Feature feature) {
  QOR_TRY(answer, reader.query({kGetFeature, static_cast<uint8_t>(feature)}));
  if (answer.data.empty()) return fail(QOR_COMMUNICATION_ERROR);
  const ByteView record = at_most(answer.data, answer.data.size() - 1);
  return FeatureRecord{to_bytes(record), crc8(record) == answer.data.back()};
}

Status write_feature(Reader& reader, Feature feature, ByteView record) {
  return reader.send({kSetFeature, static_cast<uint8_t>(feature)},
                     Block{}.bytes(record).u8(crc8(record)));
}

Result<Bytes> read_unique_id_aid(Reader& reader) {
  QOR_TRY(record, read_feature(reader, Feature::UniqueIdAid));
  if (record.data.size() > 1 + kMaxAidSize) return fail(QOR_BUFFER_OVERFLOW);
  if (!record.intact) return fail(QOR_CHKSUM_ERROR);
  QOR_TRY(aid, ByteReader{record.data}.counted(1));
  return to_bytes(aid);
}

Status write_unique_id_aid(Reader& reader, ByteView aid) {
  if (aid.empty() || aid.size() > kMaxAidSize) return fail(QOR_PARAMETERS_ERROR);
  return write_feature(reader, Feature::UniqueIdAid,
                       Block{}.u8(aid.size()).padded(aid, kMaxAidSize));
}

Result<Bytes> read_mobile_data(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetMobileData}));
  return std::move(answer.data);
}

}  // namespace qor
