// A certificate's extensions (RFC 5280, 4.2). `extensions` is the whole [3] element, and what is
// handed out points into it. X509_EXTENSION_NOT_FOUND or X509_WRONG_DATA.
#pragma once

#include "base/ber.hpp"

namespace qor::x509 {

inline constexpr ber::Tag kExtensionsTag = ber::context(3);

struct Extension {
  ber::Element value;  // the OCTET STRING
  bool critical;
};

// `identifier` is a whole OBJECT IDENTIFIER element.
Result<Extension> find_extension(ByteView extensions, ByteView identifier);

Result<ByteView> find_subject_key_id(ByteView extensions);
Result<ByteView> find_authority_key_id(ByteView extensions);

}  // namespace qor::x509
