#pragma once

#include <qor/handle.h>

namespace qor {

const char* model_name(uint32_t reader_type);

// Fills the handle's model fields from its reader_type, and marks it opened.
void note_model(QOR_HANDLE& handle);

}  // namespace qor
