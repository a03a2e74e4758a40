// The reader's parameter record and the checks of its flash memory.
#pragma once

#include "core/reader.hpp"

namespace qor {

// The library gives these fields no meaning.
struct ReaderParameters {
  Bytes lead;
  ByteArray<8> eight;
  uint8_t a;
  uint8_t b;
  uint32_t value;
  uint8_t c;
  uint8_t d;
  uint8_t e;
};

Result<ReaderParameters> read_parameters(Reader& reader);
Result<ReaderParameters> read_pn7462_parameters(Reader& reader);
// The layout of a reader that has just passed check_flash_at_factory_speed().
Result<ReaderParameters> read_factory_parameters(Reader& reader);

inline constexpr Request kFactoryFlashCheck{Command{0xF1}, 1, 1};

Status check_flash(Reader& reader);
Status check_flash_at_factory_speed(Reader& reader);

}  // namespace qor
