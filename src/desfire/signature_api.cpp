/*
 * Delivers a card's UID and then its signature, either openly or with a key. Both ways stop before
 * the signature is requested if the UID cannot be had.
 */
#include "desfire/signature_api.hpp"

#include "card/card_id.hpp"
#include "desfire/card.hpp"

namespace qor::desfire {

Result<CardSignature> read_open_signature(Reader& reader, ByteSpan uid) {
  // Cleared first, so that a failed read leaves zeros and a short UID is followed by them.
  std::ranges::fill(uid, 0);
  QOR_TRY(id, read_card_id(reader));
  copy_bytes(id.uid_bytes(), uid);
  return read_desfire_signature(reader, {});
}

Result<CardSignature> read_private_signature(Reader& reader, const Key& key, uint32_t aid,
                                             uint8_t key_number, ByteSpan uid) {
  const Result<UidAnswer> answer = read_uid(reader, key, aid, key_number);
  if (answer) copy_bytes(answer->uid, uid);
  // A refusal or an empty UID also counts as a failure, though the exchange itself went through.
  if (!answer || answer->card_status != CARD_OPERATION_OK || answer->uid_size == 0) {
    return fail(QOR_READING_ERROR);
  }
  return read_desfire_signature(reader, {.source = key.source,
                                         .reader_slot = key.index,
                                         .key = key.bytes,
                                         .aid = aid,
                                         .card_key_number = key_number,
                                         .authenticate = key.auth_flag,
                                         .type_bits = key.type_bits()});
}

}  // namespace qor::desfire
