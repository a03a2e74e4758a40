// The session keys of secure dynamic messaging and of transaction MACs: NIST SP 800-108 in counter
// mode with AES-CMAC. Its input is a label, counter 1, 128 bits of output, and then the context.
#pragma once

#include "base/byte_writer.hpp"
#include "crypto/cmac.hpp"

namespace qor::ntag424 {

inline Secret<16> derive_session_key(FixedView<16> key, ByteView label, ByteView context) {
  return crypto::aes_cmac(key, ByteWriter{}.bytes(label).be16(1).be16(128).bytes(context));
}

}  // namespace qor::ntag424
