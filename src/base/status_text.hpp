#pragma once

#include <string>

#include <qor/common.h>

namespace qor {

// A named code's text lasts for good; an unnamed one's lasts until the same thread asks again,
// and outlives the thread.
const char* status_text(QOR_STATUS status);
const char* session_status_text(uint32_t status);

// The same text, for the library's own messages: it leaves the caller's last text alone.
std::string status_string(QOR_STATUS status);

}  // namespace qor
