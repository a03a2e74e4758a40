// Which SAM this is.
#pragma once

#include "iso14443_4/sam/channel.hpp"

namespace qor::sam {

struct Identity {
  uint32_t type = 0;  // 1 to 4, or 0 for a SAM that is not known
  ByteArray<7> uid{};
};

Result<ApduResponse> get_version(Channel channel);

// From the data of that response.
Result<Identity> decode_identity(ByteView version);

}  // namespace qor::sam
