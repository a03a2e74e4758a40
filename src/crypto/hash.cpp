/*
 * Computes digests through libcrypto, in one call or piece by piece. The one-shot functions meet
 * in hash_into(), which borrows a context that belongs to the thread, while a Hasher owns its
 * context, so the two can be in use at once. Both look their algorithm up in the table of
 * backend_digest().
 */
#include "crypto/hash.hpp"

#include "base/heap.hpp"
#include "crypto/backend.hpp"

namespace qor::crypto {
namespace {

OpaqueHandle new_context() { return opaque<EVP_MD_CTX_free>(required(EVP_MD_CTX_new())); }

EVP_MD_CTX* native(const OpaqueHandle& context) { return static_cast<EVP_MD_CTX*>(context.get()); }

// The thread's own context for the hashes of one call. EVP_Digest() allocates a context and frees
// it on every call, which costs a short message several per cent.
EVP_MD_CTX* thread_context() {
  thread_local const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context{required(EVP_MD_CTX_new())};
  return context.get();
}

}  // namespace

const EVP_MD* backend_digest(Hash algorithm) {
  // The names follow the order of the Hash values, because the value is the index. The static
  // makes the fetch happen once, even when threads race. A failed fetch leaves a null, which
  // matters only when that algorithm is asked for.
  static const auto digests = [] {
    constexpr std::array<const char*, kHashCount> kNames{
        "SHA1", "SHA256", "SHA384", "SHA512", "SHA224", "SHA512-224", "SHA512-256", "MD5"};
    const ErrorScope errors;
    std::array<const EVP_MD*, kHashCount> fetched{};
    for (size_t i = 0; i < kHashCount; ++i) fetched[i] = EVP_MD_fetch(nullptr, kNames[i], nullptr);
    return fetched;
  }();
  return required(digests[static_cast<size_t>(algorithm)]);
}

Bytes hash(Hash algorithm, ByteView data) {
  Bytes digest(digest_size(algorithm));
  hash_into(algorithm, data, digest);
  return digest;
}

void hash_into(Hash algorithm, ByteView data, ByteSpan digest) {
  // EVP_DigestFinal_ex() is not told how large the buffer is, so a short one would be overrun.
  require(digest.size() == digest_size(algorithm));
  EVP_MD_CTX* const context = thread_context();
  // The outcome is kept and required last, so that the reset also runs after a failure.
  const bool hashed = EVP_DigestInit_ex2(context, backend_digest(algorithm), nullptr) &&
                      EVP_DigestUpdate(context, data.data(), data.size()) &&
                      EVP_DigestFinal_ex(context, digest.data(), nullptr);
  // What is left holds the digest and, in the SHA-512 family, the message's last bytes.
  EVP_MD_CTX_reset(context);
  require(hashed);
}

uint8_t* hash_to_heap(Hash algorithm, ByteView data) {
  const size_t size = digest_size(algorithm);
  // Owned frees the buffer if hash_into() throws.
  Owned<uint8_t, heap_free> digest{heap_buffer(size)};
  hash_into(algorithm, data, {digest.get(), size});
  return digest.release();
}

Hasher::Hasher(Hash algorithm) : algorithm_(algorithm), context_(new_context()) {
  require(EVP_DigestInit_ex2(native(context_), backend_digest(algorithm), nullptr));
}

Hasher::Hasher(const Hasher& other) : algorithm_(other.algorithm_), context_(new_context()) {
  require(EVP_MD_CTX_copy_ex(native(context_), native(other.context_)));
}

Hasher& Hasher::update(ByteView data) {
  require(EVP_DigestUpdate(native(context_), data.data(), data.size()));
  return *this;
}

Bytes Hasher::digest() const {
  // Finalizing ends a context, so it is done on a copy, and this object can take more data.
  const Hasher last = *this;
  Bytes digest(digest_size(algorithm_));
  require(EVP_DigestFinal_ex(native(last.context_), digest.data(), nullptr));
  return digest;
}

}  // namespace qor::crypto
