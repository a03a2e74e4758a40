// Diagnostics that show whether a DESFire card answers at all.
#pragma once

#include "core/reader.hpp"

namespace qor {

// The three frames of GetVersion, joined.
inline constexpr size_t kDesfireVersionSize = 28;

// To standard output.
void print_desfire_version_record(FixedView<kDesfireVersionSize> version);

// Asks the card and prints its answer. Leaves the I-block channel started.
Status probe_desfire_version(Reader& reader);

// Has the reader fetch the card's UID, and drops it.
Status probe_desfire_uid(Reader& reader);

}  // namespace qor
