// Turning a blank card's master key from DES into AES and back, with the host doing the
// cryptography. The results are the numbers of the host-side functions, not our usual statuses.
#pragma once

#include "core/reader.hpp"

namespace qor::desfire {

QOR_STATUS master_key_to_aes(Reader& reader);
QOR_STATUS master_key_to_des(Reader& reader);

}  // namespace qor::desfire
