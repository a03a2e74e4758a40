// The real-time clock of the reader or of its network controller.
#pragma once

#include "core/commands/chip.hpp"
#include "core/reader.hpp"

namespace qor {

Result<ByteArray<6>> read_time(Reader& reader, const Chip& chip);
Status write_time(Reader& reader, const Chip& chip, Password password, FixedView<6> time);

}  // namespace qor
