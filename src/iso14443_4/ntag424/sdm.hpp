// Checks and deciphers what an NTAG 424 DNA mirrors into its file at each tap (secure dynamic
// messaging; NXP AN12196). No reader is involved, and threads share nothing.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::ntag424 {

// What a tap's session keys are derived from.
struct Tap {
  uint32_t read_counter;  // 24 bits
  FixedView<7> uid;
  FixedView<16> file_read_key;
};

Secret<16> sdm_enc_key(const Tap& tap);
Secret<16> sdm_mac_key(const Tap& tap);

bool sdm_mac_holds(const Tap& tap, ByteView mac_input, FixedView<8> mac);

// In place. QOR_PARAMETERS_ERROR unless the data is whole blocks.
Status decrypt_file_data(const Tap& tap, ByteSpan data);

// What the tag does not mirror is 0.
struct PiccData {
  uint8_t tag = 0;
  ByteArray<7> uid{};
  uint32_t read_counter = 0;
};

// Deciphers in place, and takes the result apart.
Result<PiccData> decrypt_picc_data(FixedView<16> meta_read_key, std::span<uint8_t, 16> data);

}  // namespace qor::ntag424
