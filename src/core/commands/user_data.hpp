// The two areas of the reader's memory that are the application's own.
#pragma once

#include "core/reader.hpp"

namespace qor {

struct UserArea {
  uint8_t code;
  size_t size;
};

inline constexpr UserArea kBasicUserArea{0, 16};
inline constexpr UserArea kExtendedUserArea{2, 32};

constexpr UserArea user_area(uint8_t number) {
  return number == 0 ? kBasicUserArea : kExtendedUserArea;
}

Result<Bytes> read_user_data(Reader& reader, UserArea area);
// `data` has the size of the area.
Status write_user_data(Reader& reader, UserArea area, ByteView data);

}  // namespace qor
