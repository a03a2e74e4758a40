// The two ways in which a record is protected, each for one direction of a connection.
#pragma once

#include <variant>

#include "crypto/aes_gcm.hpp"
#include "crypto/block_cipher.hpp"
#include "crypto/hmac.hpp"
#include "tls/protocol.hpp"
#include "tls/suite.hpp"

namespace qor::tls {

// One direction's share of the key block.
struct TrafficKeys {
  Bytes mac_key;  // CBC only
  Bytes key;
  Bytes iv;  // for GCM, the implicit part of the nonce
};

// What a record's MAC covers besides its content.
struct RecordId {
  uint64_t sequence;
  Content type;
  uint16_t version;
};

// open() fails with kMalformed for a fragment of an impossible size, and with kBadRecordMac for all
// that depends on a key. What seal() and open() give lasts until the next call of either.

// AES-CBC with HMAC and an explicit IV (RFC 5246, 6.2.3.2).
class CbcProtection {
 public:
  static Result<CbcProtection> make(const TrafficKeys& keys);

  Result<ByteView> seal(const RecordId& id, ByteView content);
  Result<ByteView> open(const RecordId& id, ByteView fragment);

  // Whole blocks, chained on from the previous call.
  Result<Bytes> encrypt(ByteView blocks) { return cipher_.encrypt_chained(blocks, iv_); }
  Result<Bytes> decrypt(ByteView blocks) { return cipher_.decrypt_chained(blocks, iv_); }
  Bytes mac(const RecordId& id, ByteView content);

 private:
  CbcProtection(crypto::BlockCipher cipher, const TrafficKeys& keys);

  crypto::BlockCipher cipher_;
  crypto::Hmac hmac_;
  Bytes iv_;
  Bytes result_;
};

// AES-GCM (RFC 5288).
class GcmProtection {
 public:
  static constexpr size_t kSaltSize = 4;

  static Result<GcmProtection> make(const TrafficKeys& keys);

  Result<ByteView> seal(const RecordId& id, ByteView content);
  Result<ByteView> open(const RecordId& id, ByteView fragment);

 private:
  GcmProtection(crypto::AesGcm cipher, ByteView salt);

  crypto::AesGcm cipher_;
  Secret<crypto::AesGcm::kNonceSize> nonce_;  // the salt, and the last record's explicit part
  Bytes result_;
};

// Before the first ChangeCipherSpec.
struct NoProtection {
  static Result<ByteView> seal(const RecordId&, ByteView content) { return content; }
  static Result<ByteView> open(const RecordId&, ByteView fragment) { return fragment; }
};

using Protection = std::variant<NoProtection, CbcProtection, GcmProtection>;

Result<Protection> make_protection(Bulk bulk, const TrafficKeys& keys);

}  // namespace qor::tls
