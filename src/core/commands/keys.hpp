// The reader's store of MIFARE keys, and the password that guards it and other settings.
#pragma once

#include "core/commands/chip.hpp"
#include "core/reader.hpp"

namespace qor {

Status write_reader_key(Reader& reader, uint8_t index, FixedView<6> key);
Status lock_reader_keys(Reader& reader, Password password);
Status unlock_reader_keys(Reader& reader, Password password);

Status change_password(Reader& reader, const Chip& chip, Password old_password,
                       Password new_password);
Status change_job_id(Reader& reader, FixedView<2> job_id, Password password);

}  // namespace qor
