#include "apps/mrtd/read_log.hpp"

#include <map>
#include <mutex>
#include <set>

#include <qor/lowlevel/bac.h>

#include "crypto/hash.hpp"

uint8_t* dg1_last_sha256 = nullptr;
uint8_t* dg2_last_sha256 = nullptr;

namespace qor::mrtd {

struct ReadLog::Files {
  Bytes channel;  // a digest of its keys, which are not to outlive the session
  std::map<FileId, Bytes> sha256;
  std::set<FileId> changed;
};

namespace {

using crypto::Hash;
using Digest = ByteArray<crypto::digest_size(Hash::Sha256)>;

// Readers on different threads meet here. A handle is only ever compared: it may be gone.
std::mutex mutex;
std::map<const QOR_HANDLE*, std::shared_ptr<ReadLog::Files>> kept;
Digest dg1_digest;
Digest dg2_digest;

uint8_t* show(ByteView sha256, Digest& storage) {
  storage = {};
  return copy_bytes(sha256, storage) != 0 ? storage.data() : nullptr;
}

}  // namespace

ReadLog ReadLog::of_channel(const Reader& reader, const Keys& keys) {
  auto files = std::make_shared<Files>();
  files->channel = crypto::Hasher{Hash::Sha256}.update(keys.encryption).update(keys.mac).digest();
  const std::lock_guard lock{mutex};
  for (const auto& [handle, known] : kept) {
    if (known->channel == files->channel) files = known;
  }
  kept[&reader.handle()] = files;
  return ReadLog{files};
}

void ReadLog::forget(const Reader& reader) {
  const std::lock_guard lock{mutex};
  kept.erase(&reader.handle());
  dg1_last_sha256 = show({}, dg1_digest);
  dg2_last_sha256 = show({}, dg2_digest);
}

void ReadLog::record(FileId file, ByteView contents) {
  const Bytes digest = crypto::hash(Hash::Sha256, contents);
  const std::lock_guard lock{mutex};
  Bytes& last = files_->sha256[file];
  if (!last.empty() && last != digest) files_->changed.insert(file);
  last = digest;
  if (file == file_of(kMrzGroup)) dg1_last_sha256 = show(digest, dg1_digest);
  if (file == file_of(kFaceGroup)) dg2_last_sha256 = show(digest, dg2_digest);
}

Bytes ReadLog::sha256(FileId file) const {
  const std::lock_guard lock{mutex};
  const auto found = files_->sha256.find(file);
  return found != files_->sha256.end() ? found->second : Bytes{};
}

bool ReadLog::changed(FileId file) const {
  const std::lock_guard lock{mutex};
  return files_->changed.contains(file);
}

}  // namespace qor::mrtd
