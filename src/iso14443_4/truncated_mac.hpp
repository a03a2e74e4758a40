// The MAC that NXP's AES chips send: every second byte of a CMAC, starting with the second.
#pragma once

#include "crypto/cmac.hpp"

namespace qor {

inline ByteArray<8> truncated_mac(FixedView<16> key, ByteView message) {
  const Secret<16> full = crypto::aes_cmac(key, message);
  ByteArray<8> mac;
  for (size_t i = 0; i < mac.size(); ++i) mac[i] = full[2 * i + 1];
  return mac;
}

}  // namespace qor
