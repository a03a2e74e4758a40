// The payload of a URI record: one code that stands for a prefix, and then the rest of the URI.
#pragma once

#include "ndef/record.hpp"

namespace qor::ndef {

inline constexpr std::string_view kUriType = "U";

// How a payload starts for a URI that starts with `scheme`: its code, or code 0 and the text.
Bytes abbreviate(std::string_view scheme);

// The payload, but for a URI record the whole URI.
Bytes expanded_payload(const Record& record);

}  // namespace qor::ndef
