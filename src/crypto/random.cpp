/*
 * Fills buffers from libcrypto's generator, once the bytes that an InjectedRandom left for the
 * same thread are used up.
 */
#include "crypto/random.hpp"

#include <openssl/rand.h>

namespace qor::crypto {
namespace {

thread_local ByteView injected;

}  // namespace

Status fill_random(ByteSpan bytes) {
  const size_t taken = copy_bytes(injected, bytes);
  injected = injected.subspan(taken);
  const ByteSpan rest = bytes.subspan(taken);
  if (!rest.empty() && RAND_bytes_ex(nullptr, rest.data(), rest.size(), 0) != 1) {
    return fail(CRYPTO_SUBSYS_NOT_INITIALIZED);
  }
  return {};
}

InjectedRandom::InjectedRandom(ByteView bytes) : bytes_(to_bytes(bytes)) { injected = bytes_; }

// The view points into bytes_, so it must not outlive them.
InjectedRandom::~InjectedRandom() { injected = {}; }

}  // namespace qor::crypto
