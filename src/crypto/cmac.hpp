// CMAC (NIST SP 800-38B) over AES or DES.
#pragma once

#include "crypto/block_cipher.hpp"

namespace qor::crypto {

struct CmacSubkeys {
  Bytes k1;  // for a message that ends in a whole block
  Bytes k2;  // for a padded one
};

CmacSubkeys cmac_subkeys(const BlockCipher& cipher);

// A MAC of one whole block, over data of any length.
Bytes cmac(const BlockCipher& cipher, ByteView data);
// The same, and much faster, for an AES-128 key that is used only once.
Secret<16> aes_cmac(FixedView<16> key, ByteView data);

// Starts from `iv` in place of zeros and leaves the MAC there, as a DESFire EV1 session does.
// QOR_PARAMETERS_ERROR unless `iv` is one block.
Result<Bytes> cmac_chained(const BlockCipher& cipher, ByteView data, ByteSpan iv);
// The same, for a caller that keeps the cipher's subkeys.
Result<Bytes> cmac_chained(const BlockCipher& cipher, const CmacSubkeys& subkeys, ByteView data,
                           ByteSpan iv);

}  // namespace qor::crypto
