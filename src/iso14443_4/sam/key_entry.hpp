// The entries of a SAM's key store. Each holds three versions of a key: A, B and C.
#pragma once

#include "iso14443_4/sam/channel.hpp"

namespace qor::sam {

// Bytes 52 to 54 of an entry: who may change it, and the usage counter that it refers to.
struct EntryControl {
  uint8_t change_key_no;
  uint8_t change_key_version;
  uint8_t usage_counter;
};

struct VersionedKey {
  FixedView<16> bytes;
  uint8_t version;
};

using AesKeys = std::array<VersionedKey, 3>;

struct KeyEntry {
  // With key A alone, for use with cards.
  static KeyEntry mifare(FixedView<6> key_a, FixedView<6> key_b);
  static KeyEntry aes(FixedView<16> key);
  static KeyEntry des(FixedView<8> key);
  static KeyEntry des2k(FixedView<16> key, bool ultralight_c);
  static KeyEntry des3k(FixedView<24> key);
  // For authenticating the host.
  static KeyEntry host(const AesKeys& keys, bool set_bit10, bool set_bit8);

  Bytes keys;
  uint16_t set;                 // the key's type and options
  uint8_t program_mask = 0xFF;  // which fields the SAM takes over
  ByteArray<3> versions{0, 1, 2};
  uint8_t extended_set = 0x01;
};

Result<ApduResponse> get_key_entry(Channel channel, uint8_t number);

// In the clear, to a SAM in AV2 mode.
Status change_key_entry(Channel channel, uint8_t number, const KeyEntry& entry,
                        EntryControl control);

// Makes entry 0 of a SAM in its delivery state an AES master key.
Status personalise_master_key(Channel channel, const AesKeys& keys);

}  // namespace qor::sam
