// The cryptography of basic access control (ICAO 9303 part 11, 4.3 and 9.7).
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::mrtd {

inline constexpr size_t kKeySize = 16;
inline constexpr size_t kMacSize = 8;

// Two-key triple DES.
using Key = Secret<kKeySize>;

struct Keys {
  Key encryption;
  Key mac;
};

Keys derive_keys(FixedView<kKeySize> seed);
Bytes with_odd_parity(ByteView bytes);

// ISO/IEC 9797-1 padding method 2.
Bytes pad(ByteView data);
// Nothing when the padding is not there.
ByteView unpad(ByteView padded);

// These three take whole blocks only; anything else is QOR_PARAMETERS_ERROR.

// CBC with an IV of zeros, under a DES key or a triple-DES key.
Result<Bytes> encrypt(ByteView key, ByteView blocks);
Result<Bytes> decrypt(ByteView key, ByteView blocks);
// ISO/IEC 9797-1 MAC algorithm 3.
Result<Bytes> retail_mac(FixedView<kKeySize> key, ByteView blocks);

// Of a message that is still to be padded. MRTD_SECURE_CHANNEL_SESSION_FAILED unless it is `mac`.
Status check_mac(FixedView<kKeySize> key, ByteView message, ByteView mac);

}  // namespace qor::mrtd
