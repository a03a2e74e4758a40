// ChangeCipherSpec and Finished (RFC 5246, 7.1 and 7.4.9).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

inline constexpr ByteArray<1> kChangeCipherSpec{1};

// The record. Those after it go out under the prepared keys.
Result<Bytes> seal_change_cipher_spec(Context& context);

Result<Bytes> client_finished(Context& context);
// The message must not be in the handshake hash yet.
Status on_finished(Context& context, ByteView body);

}  // namespace qor::tls
