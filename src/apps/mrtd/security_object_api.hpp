// The exports of <qor/security_object.h> that write their outputs on failure too.
#pragma once

#include "apps/crypto/der_api.hpp"
#include "apps/mrtd/security_object.hpp"

namespace qor::mrtd {

Status store_hash(const Result<crypto::Hash>& hash, uint32_t& number);
Status get_digest_algorithms(ByteView sod, uint32_t& number, uint64_t& reserved);

Status get_certificates_position(ByteView sod, uint32_t& position);
Status get_certificates(ByteView sod, const uint8_t*& certificates, uint32_t& size);

}  // namespace qor::mrtd
