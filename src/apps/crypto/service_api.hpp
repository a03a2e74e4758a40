// The C API's hashing and look-ups: see <qor/crypto.h>.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::crypto {

Status check_initialized();

uint32_t digest_size_or_zero(uint32_t algorithm);
Status get_digest_size(uint32_t algorithm, uint32_t& size);
// A failed look-up still writes its output: UINT16_MAX here, and QOR_CURVE_NONE in
// get_curve_index().
Status get_designator(uint32_t index, uint16_t& designator);
Status get_curve_index(uint16_t designator, uint32_t& index);

Status get_hash(uint32_t algorithm, ByteView data, ByteSpan digest);
Status get_hash_to_heap(uint32_t algorithm, ByteView data, uint8_t*& digest, uint32_t& size);

// Start, then any number of updates, then finish. Before the first start, updating and finishing
// fail with CRYPTO_SUBSYS_HASHING_ERROR.
Status start_chunked(uint32_t algorithm);
Status update_chunked(ByteView data);
Status finish_chunked(ByteSpan digest);
Status finish_chunked_to_heap(uint8_t*& digest, uint32_t& size);

}  // namespace qor::crypto
