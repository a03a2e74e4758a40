// The functions of <qor/lowlevel/secure_message_steps.h>, which have outputs but no status.
#pragma once

#include "iso14443_4/ntag424/sdm.hpp"
#include "iso14443_4/ntag424/transaction_mac.hpp"

namespace qor::ntag424::api {

inline void deliver(const Result<PiccData>& picc, uint8_t& tag, ByteSpan uid, uint32_t& counter) {
  if (!picc) return;
  tag = picc->tag;
  copy_bytes(picc->uid, uid);
  counter = picc->read_counter;
}

inline bool deliver(const Result<Bytes>& previous_reader_id, ByteSpan to) {
  if (previous_reader_id) copy_bytes(*previous_reader_id, to);
  return previous_reader_id.has_value();
}

}  // namespace qor::ntag424::api
