// From a payment system environment to what its first application tells anyone who asks.
#pragma once

#include <string>
#include <string_view>

#include "core/reader.hpp"

namespace qor::emv {

// `text` has QOR_EMV_PAN_SIZE characters. No other copy of the number stays in memory.
Status read_pan(Reader& reader, std::string_view df_name, std::span<char> text);
Result<std::string> read_last_transaction(Reader& reader, std::string_view df_name);

}  // namespace qor::emv
