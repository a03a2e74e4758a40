// Commands and responses under the session keys (ICAO 9303 part 11, 9.8). `ssc` is the send
// sequence counter as it stands for the message at hand.
#pragma once

#include "apps/mrtd/bac_crypto.hpp"
#include "base/byte_reader.hpp"
#include "iso14443_4/apdu.hpp"

namespace qor::mrtd {

// READ BINARY with the offset in a data object. Its data travel in DO'85' instead of DO'87'.
inline constexpr uint8_t kReadBinaryFar = 0xB1;

// A BER length of the three forms that a chip uses: one byte, 81 L and 82 H L.
Result<uint32_t> read_chip_length(ByteReader& bytes);

// QOR_PARAMETERS_ERROR when the result would not be a short APDU.
Result<Bytes> protect_command(const Keys& keys, uint64_t ssc, const Apdu& command);

// The plain data. QOR_PARAMETERS_ERROR for a malformed response, and
// MRTD_SECURE_CHANNEL_SESSION_FAILED unless the MAC vouches for the data and the status word.
Result<Bytes> unprotect_response(const Keys& keys, uint64_t ssc, const ApduResponse& response);

}  // namespace qor::mrtd
