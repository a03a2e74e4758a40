// The end of a command that passes one frame to the card.
#pragma once

#include <optional>

#include "core/reader.hpp"

namespace qor {

// The block that `intro` announces, if it announces one.
Result<std::optional<Bytes>> read_optional_block(Reader& reader, const Intro& intro);

// The final intro of `command` and its block, if any. Still-working intros are waited through.
Result<std::optional<Bytes>> read_card_reply(Reader& reader, Command command);

}  // namespace qor
