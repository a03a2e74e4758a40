// The host proves to a SAM that it has a key, and the SAM proves it back.
#pragma once

#include "iso14443_4/desfire_host/key.hpp"
#include "iso14443_4/sam/channel.hpp"

namespace qor::sam {

// The statuses for a SAM that refuses the first and the second step.
struct Refusals {
  QOR_STATUS challenge;
  QOR_STATUS response;
};

// With the DES key of zeros that a SAM is delivered with. Gives the session key.
Result<desfire_host::Key> authenticate_with_delivery_key(Channel channel, uint8_t key_no,
                                                         uint8_t key_version,
                                                         Refusals refusals = {QOR_AUTH_ERROR,
                                                                              QOR_SAM_AUTH_ERROR});

// The three passes of AV2 mode. `host_mode` is 0 for plain, 1 for MACed, 2 for enciphered commands.
Status authenticate_av2(Channel channel, FixedView<16> key, uint8_t key_no, uint8_t key_version,
                        uint8_t host_mode);

// The same passes with the master key, as the command that takes a SAM out of AV1 mode for good.
Status switch_to_av2(Channel channel, FixedView<16> master_key, uint8_t key_version);

}  // namespace qor::sam
