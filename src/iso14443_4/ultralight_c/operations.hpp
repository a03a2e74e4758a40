// Whole operations on an Ultralight C. Each leaves the reader out of transparent mode again.
#pragma once

#include "core/reader.hpp"

namespace qor::ultralight_c {

// Whatever keeps the authentication from succeeding is QOR_AUTH_ERROR.
Status check_key(Reader& reader, FixedView<16> key);

// Whole pages. After a failure, the pages before it have been transferred.
Status read_pages(Reader& reader, FixedView<16> key, uint8_t first_page, ByteSpan data);
Status write_pages(Reader& reader, FixedView<16> key, uint8_t first_page, ByteView data);

// What opens the key pages.
enum class Access : uint8_t { Open, OldKey, FactoryKey };
enum class Authenticator { Host, Reader };

// `old_key` is read for Access::OldKey only.
Status write_key(Reader& reader, Authenticator authenticator, Access access, FixedView<16> new_key,
                 ByteView old_key = {});

}  // namespace qor::ultralight_c
