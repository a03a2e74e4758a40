#pragma once

#include <qor/common.h>

namespace qor {

// Each text lasts until the same thread asks for the next one.
const char* status_text(QOR_STATUS status);
const char* session_status_text(uint32_t status);

}  // namespace qor
