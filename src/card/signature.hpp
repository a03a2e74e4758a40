// Reading the originality signature that the chip maker put on a card.
#pragma once

#include "card/card_id.hpp"
#include "core/reader.hpp"

namespace qor {

// r and then s, on secp128r1 and on secp224r1.
inline constexpr size_t kShortSignatureSize = 32;
inline constexpr size_t kLongSignatureSize = 56;

// The forms that need no key.
enum class SignatureForm : uint8_t { Plain = 0, Extended = 1 };

struct SignedUid {
  Bytes signature;
  ByteArray<kMaxUidSize> uid;  // zeros after the UID
};

// The size of the UID and the card's type come first, and are stored even if the rest fails.
Result<SignedUid> read_signed_uid(Reader& reader, SignatureForm form, uint8_t& uid_size,
                                  uint8_t& card_type);

struct CardSignature {
  ByteArray<kLongSignatureSize> signature;
  uint8_t card_type;
};

// Key sources: 0 for the bytes given here, 1 for the reader's slot.
struct NtagDnaSignatureKey {
  uint8_t source = 0;
  uint8_t reader_slot = 0;
  ByteView key = {};  // 16 bytes; zeros are sent for what is missing
  uint8_t card_key_number = 0;
};

// All zeros reads without authentication.
struct DesfireSignatureKey {
  uint8_t source = 0;
  uint8_t reader_slot = 0;
  ByteView key = {};  // up to 16 bytes, or 24 for 3K3DES; zeros are sent for what is missing
  uint32_t aid = 0;
  uint8_t card_key_number = 0;
  uint8_t authenticate = 0;
  uint8_t type_bits = 0;  // the DesfireKeyType << 4
};

Result<CardSignature> read_ntag_dna_signature(Reader& reader, const NtagDnaSignatureKey& key);
Result<CardSignature> read_desfire_signature(Reader& reader, const DesfireSignatureKey& key);

}  // namespace qor
