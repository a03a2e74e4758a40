#include "apps/mrtd/read_log.hpp"

#include <mutex>

#include <qor/lowlevel/bac.h>

#include "crypto/hash.hpp"

uint8_t* dg1_last_sha256 = nullptr;
uint8_t* dg2_last_sha256 = nullptr;

namespace qor::mrtd {
namespace {

using crypto::Hash;
using Digest = ByteArray<crypto::digest_size(Hash::Sha256)>;

// Readers on different threads meet here.
std::mutex mutex;
ReadLog latest;
Digest dg1_digest;
Digest dg2_digest;

uint8_t* show(ByteView sha256, Digest& storage) {
  storage = {};
  return copy_bytes(sha256, storage) != 0 ? storage.data() : nullptr;
}

}  // namespace

ReadLog ReadLog::of_channel(const Keys& keys) {
  ReadLog empty;
  empty.channel_ = crypto::Hasher{Hash::Sha256}.update(keys.encryption).update(keys.mac).digest();
  const std::lock_guard lock{mutex};
  return latest.channel_ == empty.channel_ ? latest : empty;
}

void ReadLog::forget() { ReadLog{}.publish(); }

void ReadLog::record(FileId file, ByteView contents) {
  Bytes digest = crypto::hash(Hash::Sha256, contents);
  const bool differs = has(file) && !equal(sha256(file), digest);
  entries_[file] = {std::move(digest), differs || changed(file)};
  publish();
}

void ReadLog::publish() const {
  const std::lock_guard lock{mutex};
  latest = *this;
  dg1_last_sha256 = show(sha256(file_of(kMrzGroup)), dg1_digest);
  dg2_last_sha256 = show(sha256(file_of(kFaceGroup)), dg2_digest);
}

}  // namespace qor::mrtd
