// Selecting the PKI applet, and the texts of its statuses.
#pragma once

#include "core/reader.hpp"

namespace qor::javacard {

// Sets jc_type.
Result<Bytes> select_applet(Reader& reader, ByteView aid);

const char* describe_error(QOR_STATUS status);

}  // namespace qor::javacard
