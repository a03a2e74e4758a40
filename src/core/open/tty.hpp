#pragma once

#include "core/reader.hpp"

namespace qor {

// The link alone. QOR_READER_OPENING_ERROR on failure.
Status open_tty_link(Reader& reader, std::string_view path, uint32_t speed_index);

// `name` is a path, a reader's serial number, or empty for the first tty with a reader on it.
Status open_tty_reader(Reader& reader, std::string_view name, uint32_t speed_class);

}  // namespace qor
