// The building blocks of basic access control and secure messaging, in the shapes of the C API.
#pragma once

#include "apps/mrtd/bac.hpp"

namespace qor::mrtd::api {

using KeyView = FixedView<kKeySize>;

// Says on standard output why it failed.
Result<Bytes> crypt(ByteView input, ByteView key, bool encrypting);
Status fix_parity(ByteView input, ByteSpan output, uint32_t& length);

Result<bool> challenge_ok(FixedView<kCryptogramSize> answer, KeyView kenc, NonceView rnd_ifd,
                          ByteSpan rnd_icc, ByteSpan k_icc);

Result<Bytes> protected_apdu(ByteView command, const Keys& keys, uint64_t ssc);
Result<Bytes> decrypt_response(ByteView response, uint32_t& data_length, const Keys& keys,
                               uint64_t ssc);

struct LengthField {
  size_t size;
  uint32_t length;
};

Result<LengthField> length_field(ByteView field);

}  // namespace qor::mrtd::api
