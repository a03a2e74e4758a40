// From a payment system environment to what its first application tells anyone who asks.
#pragma once

#include <string>
#include <string_view>

#include "core/reader.hpp"

namespace qor::emv {

Result<std::string> read_pan(Reader& reader, std::string_view df_name);
Result<std::string> read_last_transaction(Reader& reader, std::string_view df_name);

}  // namespace qor::emv
