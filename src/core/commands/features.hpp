// The setup records of the reader's optional features, and its dealings with mobile devices.
#pragma once

#include "core/reader.hpp"

namespace qor {

enum class Feature : uint8_t { DiscoveryLoop = 0x81, UniqueIdAid = 0x82 };

struct FeatureRecord {
  Bytes data;
  bool intact;  // its CRC holds
};

Result<FeatureRecord> read_feature(Reader& reader, Feature feature);
Status write_feature(Reader& reader, Feature feature, ByteView record);

// The application that the reader selects on a mobile device to ask for its unique id.
Result<Bytes> read_unique_id_aid(Reader& reader);
Status write_unique_id_aid(Reader& reader, ByteView aid);

Result<Bytes> read_mobile_data(Reader& reader);

}  // namespace qor
