// Opening the default reader: each starts from a cleared handle, and closes the earlier link.
#pragma once

#include "core/open/open.hpp"

namespace qor {

// Also switches the reader's card-ID sending off, which would disturb the exchanges.
Status open_default(const OpenOptions& options);

Status open_default_discovered(std::string_view serial);

}  // namespace qor
