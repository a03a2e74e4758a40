// The file storage applet.
#pragma once

#include <string>

#include "core/reader.hpp"

namespace qor::javacard {

Result<size_t> count_files(Reader& reader);
Result<uint16_t> file_size(Reader& reader, uint8_t index);

// QOR_PARAMETERS_ERROR when the card has another count or size than the caller expects.
Result<Bytes> list_files(Reader& reader, size_t count);
Result<Bytes> load_file(Reader& reader, uint8_t index, size_t size);

Status store_file(Reader& reader, uint8_t index, ByteView contents);
Status delete_file(Reader& reader, uint8_t index);

Status copy_to_host(Reader& reader, uint8_t index, const std::string& path);
Status copy_from_host(Reader& reader, uint8_t index, const std::string& path);

}  // namespace qor::javacard
