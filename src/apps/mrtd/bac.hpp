// Basic access control: reader and chip prove to each other that they know the machine-readable
// zone, and agree on session keys (ICAO 9303 part 11, 4.3).
#pragma once

#include "apps/mrtd/bac_crypto.hpp"
#include "apps/mrtd/mrz.hpp"
#include "core/reader.hpp"

namespace qor::mrtd {

inline constexpr size_t kNonceSize = 8;
inline constexpr size_t kCryptogramSize = 2 * kNonceSize + kKeySize;

using NonceView = FixedView<kNonceSize>;

// What each side brings: RND.IFD and K.IFD, or RND.ICC and K.ICC.
struct Share {
  Secret<kNonceSize> nonce;
  Key key;
};

struct Session {
  Keys keys;
  uint64_t ssc = 0;
};

Keys document_keys(FixedView<kProtoKeyLength> proto_key);

// Replaces the share that this thread holds ready. Each authentication does so first.
Status renew_reader_share();

// E.IFD and M.IFD.
Result<Bytes> reader_proof(const Keys& keys, const Share& ours, NonceView chip_nonce);
// Decrypts E.ICC, which has to bring back our nonce. Its MAC is the caller's to check.
Result<Share> open_chip_cryptogram(FixedView<kKeySize> encryption_key,
                                   FixedView<kCryptogramSize> cryptogram, NonceView reader_nonce);
uint64_t initial_ssc(NonceView chip_nonce, NonceView reader_nonce);

// Selects the travel-document application first.
Result<Session> authenticate(Reader& reader, FixedView<kProtoKeyLength> proto_key);

}  // namespace qor::mrtd
