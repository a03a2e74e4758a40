// Checks the MAC with which a DESFire or DESFire Light card vouches for a committed transaction.
#pragma once

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::ntag424 {

// What a transaction's session keys are derived from.
struct Transaction {
  uint32_t counter;
  FixedView<7> uid;
  FixedView<16> key;
};

Secret<16> transaction_mac_key(const Transaction& transaction);
Secret<16> transaction_enc_key(const Transaction& transaction);

// Commands as they enter the MAC.
Bytes credit_input(uint8_t file_no, uint32_t value);
Bytes debit_input(uint8_t file_no, uint32_t value);
Bytes clear_record_input(uint8_t file_no);
Bytes write_record_input(bool desfire_light, uint8_t file_no, uint32_t offset, ByteView data);

// Each is 16 bytes, or empty for a transaction without CommitReaderID.
struct ReaderIds {
  ByteView committed;
  ByteView encrypted_previous;
};

// Gives the ID of the previous transaction's reader, or nothing where `ids` has none.
// QOR_MAC_MISMATCH when the MAC is not the card's.
Result<Bytes> verify_transaction(const Transaction& transaction, ByteView input, ReaderIds ids,
                                 FixedView<8> mac);

}  // namespace qor::ntag424
