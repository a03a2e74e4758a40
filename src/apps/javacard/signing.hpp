// Signing with a key in the PKI applet. Every step forgets the last signature before all else.
#pragma once

#include "core/reader.hpp"

namespace qor::javacard {

struct Signer {
  uint8_t cipher;  // a QOR_JC_CIPHER
  uint8_t digest;
  uint8_t padding;
  uint8_t key_index;
};

// sign() and end_signature() keep the signature in glob_sig, and give its length.
Result<uint16_t> sign(Reader& reader, Signer signer, ByteView data);

Status begin_signature(Reader& reader, Signer signer, ByteView data);
Status update_signature(Reader& reader, ByteView data);
Result<uint16_t> end_signature(Reader& reader);

// For a step with a null argument or handle, which must not leave the last signature either.
QOR_STATUS refuse_signing(QOR_STATUS status);

Status copy_signature(ByteSpan signature);

}  // namespace qor::javacard
