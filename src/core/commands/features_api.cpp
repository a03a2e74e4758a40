#include "core/commands/features_api.hpp"

namespace qor {
namespace {

constexpr size_t kMinMobileDataRoom = 32;

}  // namespace

Status get_feature(Reader& reader, Feature feature, ByteSpan buffer, uint8_t& length) {
  QOR_TRY(record, read_feature(reader, feature));
  if (!record.intact && record.data.size() <= buffer.size()) {
    length = low_byte(record.data.size());
    return fail(QOR_CHKSUM_ERROR);
  }
  return store_sized(record.data, buffer, length);
}

Status get_mobile_data(Reader& reader, ByteSpan buffer, uint8_t& length) {
  if (buffer.size() < kMinMobileDataRoom) return fail(QOR_PARAMETERS_ERROR);
  return store_sized(read_mobile_data(reader), buffer, length);
}

}  // namespace qor
