// The C shapes of the feature records.
#pragma once

#include "core/commands/features.hpp"
#include "core/commands/sized_output.hpp"

namespace qor {

Status get_feature(Reader& reader, Feature feature, ByteSpan buffer, uint8_t& length);
Status get_mobile_data(Reader& reader, ByteSpan buffer, uint8_t& length);

}  // namespace qor
