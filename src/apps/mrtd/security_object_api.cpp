/*
 * Adapts SecurityObject to callers that take results through references, and sets an output before
 * the step that may still fail.
 */
#include "apps/mrtd/security_object_api.hpp"

#include <qor/crypto.h>

namespace qor::mrtd {

Status store_hash(const Result<crypto::Hash>& hash, uint32_t& number) {
  number = hash ? static_cast<uint32_t>(*hash) : uint32_t{QOR_HASH_NONE};
  return status_of(hash);
}

Status get_digest_algorithms(ByteView sod, uint32_t& number, uint64_t& reserved) {
  reserved = 0;
  return store_hash(SecurityObject{sod}.first_digest_algorithm(), number);
}

Status get_certificates_position(ByteView sod, uint32_t& position) {
  const SecurityObject object{sod};
  QOR_TRY(before, object.field(SodField::EncapContentInfo));
  position = static_cast<uint32_t>(before.whole.data() + before.whole.size() - sod.data());
  return status_of(object.certificates());
}

Status get_certificates(ByteView sod, const uint8_t*& certificates, uint32_t& size) {
  const der::ViewOutput output{certificates, size};
  uint32_t reached = 0;
  // When the content info cannot be found, reached stays 0 and the pointer is the start of the
  // file. When only the certificates are missing, it points just past the content info, where they
  // would begin.
  if (const Status found = get_certificates_position(sod, reached); !found) {
    certificates = sod.subspan(reached).data();
    return found;
  }
  return output.set(SecurityObject{sod}.certificates());
}

}  // namespace qor::mrtd
