/*
 * Answers the C API's questions about digests and curves, hashes data in one call, and keeps one
 * chunked hash for the whole process. A chunked hash runs from start_chunked() through
 * update_chunked() to one of the two finishing functions, which share chunked_digest(). The mutex
 * is held for each use of the shared context.
 */
#include "apps/crypto/service_api.hpp"

#include <mutex>

#include <qor/crypto.h>

#include "apps/crypto/der_api.hpp"
#include "apps/crypto/names.hpp"
#include "crypto/init.hpp"

namespace qor::crypto {
namespace {

// Threads that share the chunked hash mix their data, but they must not corrupt its context.
std::mutex chunked_mutex;
// Empty until the first start_chunked(). Finishing does not empty it; the next start replaces it.
std::optional<Hasher> chunked;

// MD5 is for verifying old signatures only.
Result<Hash> offered_hash(uint32_t algorithm) {
  // Numbers from QOR_HASH_NONE on are refused here, while verify_digest() goes through
  // hash_from_number() instead.
  if (algorithm >= QOR_HASH_NONE) return fail(CRYPTO_SUBSYS_INVALID_HASH_ALGORITHM);
  return static_cast<Hash>(algorithm);
}

Status check_one_shot(ByteView data) {
  QOR_CHECK(check_initialized());
  if (data.size() > QOR_MAX_HASH_INPUT) return fail(CRYPTO_SUBSYS_MAX_HASH_INPUT_EXCEEDED);
  return {};
}

// Returns the digest by value, so the lock is released before anything is written to the caller's
// buffer.
Result<Bytes> chunked_digest() {
  QOR_CHECK(check_initialized());
  const std::lock_guard lock{chunked_mutex};
  if (!chunked) return fail(CRYPTO_SUBSYS_HASHING_ERROR);
  return chunked->digest();
}

}  // namespace

Status check_initialized() {
  if (!initialized()) return fail(CRYPTO_SUBSYS_NOT_INITIALIZED);
  return {};
}

uint32_t digest_size_or_zero(uint32_t algorithm) {
  const auto offered = offered_hash(algorithm);
  return offered ? static_cast<uint32_t>(digest_size(*offered)) : 0;
}

Status get_digest_size(uint32_t algorithm, uint32_t& size) {
  QOR_CHECK(check_initialized());
  // Written before the status is decided: an unknown algorithm fails with a size of 0, whereas a
  // call before initialization leaves `size` as it was.
  size = digest_size_or_zero(algorithm);
  return status_of(offered_hash(algorithm));
}

// Needs no initialization, and neither does get_curve_index().
Status get_designator(uint32_t index, uint16_t& designator) {
  const auto curve = curve_from_number(index);
  designator = curve ? designator_of(*curve) : UINT16_MAX;
  if (!curve) return fail(CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE);
  return {};
}

Status get_curve_index(uint16_t designator, uint32_t& index) {
  const auto curve = curve_from_designator(designator);
  index = curve ? static_cast<uint32_t>(*curve) : QOR_CURVE_NONE;
  if (!curve) return fail(CRYPTO_SUBSYS_UNKNOWN_ECC_CURVE);
  return {};
}

Status get_hash(uint32_t algorithm, ByteView data, ByteSpan digest) {
  QOR_CHECK(check_one_shot(data));
  QOR_TRY(offered, offered_hash(algorithm));
  // The buffer must fit exactly: for SHA-256 it has 32 bytes, and a larger one is refused as well.
  if (digest.size() != digest_size(offered)) return fail(CRYPTO_SUBSYS_WRONG_HASH_OUTPUT_LENGTH);
  hash_into(offered, data, digest);
  return {};
}

Status get_hash_to_heap(uint32_t algorithm, ByteView data, uint8_t*& digest, uint32_t& size) {
  const der::HeapOutput output{digest, size};
  QOR_CHECK(check_one_shot(data));
  QOR_TRY(offered, offered_hash(algorithm));
  return output.take(hash_to_heap(offered, data), digest_size(offered));
}

Status start_chunked(uint32_t algorithm) {
  QOR_CHECK(check_initialized());
  QOR_TRY(offered, offered_hash(algorithm));
  // A refused algorithm has returned by now, so it leaves a hash under way undisturbed. From here
  // on, a hash that was not finished is dropped.
  const std::lock_guard lock{chunked_mutex};
  chunked.emplace(offered);
  return {};
}

Status update_chunked(ByteView data) {
  QOR_CHECK(check_initialized());
  const std::lock_guard lock{chunked_mutex};
  if (!chunked) return fail(CRYPTO_SUBSYS_HASHING_ERROR);
  chunked->update(data);
  return {};
}

Status finish_chunked(ByteSpan digest) {
  QOR_TRY(computed, chunked_digest());
  if (digest.size() != computed.size()) return fail(CRYPTO_SUBSYS_WRONG_HASH_OUTPUT_LENGTH);
  copy_bytes(computed, digest);
  return {};
}

Status finish_chunked_to_heap(uint8_t*& digest, uint32_t& size) {
  return der::HeapOutput{digest, size}.set(chunked_digest());
}

}  // namespace qor::crypto
