#include "crypto/init.hpp"

#include <atomic>

#include "crypto/backend.hpp"
#include "crypto/block_cipher.hpp"

namespace qor::crypto {
namespace {

std::atomic<bool> done = false;

}  // namespace

void initCryptoSubsys() {
  if (done) return;
  try {
    for (size_t i = 0; i < kHashCount; ++i) backend_digest(static_cast<Hash>(i));
    const ByteArray<kAesBlockSize> zeros{};
    require(BlockCipher::aes128(zeros).encrypt_ecb(zeros).has_value());
    done = true;
  } catch (const std::exception&) {
    // Opening a reader does not depend on it, and whoever needs an algorithm gets a status then.
  }
}

bool initialized() { return done; }

}  // namespace qor::crypto
