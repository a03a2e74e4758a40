#pragma once

#include <qor/common.h>

namespace qor {

// A named code's text lasts for good; an unnamed one's outlives its thread and lasts for at
// least 255 more unnamed texts.
const char* status_text(QOR_STATUS status);
const char* session_status_text(uint32_t status);

}  // namespace qor
