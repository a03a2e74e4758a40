#include "iso14443_4/ntag424/transaction_mac.hpp"

#include <qor/secure_messages.h>

#include "base/byte_writer.hpp"
#include "crypto/compare.hpp"
#include "iso14443_4/ntag424/session_key.hpp"
#include "iso14443_4/truncated_mac.hpp"

namespace qor::ntag424 {
namespace {

using crypto::BlockCipher;

constexpr ByteArray<1> kMacLabel{0x5A};
constexpr ByteArray<1> kEncLabel{0xA5};

constexpr uint8_t kCredit = 0x0C;
constexpr uint8_t kWriteRecord = 0x3B;
constexpr uint8_t kLightWriteRecord = 0x8B;
constexpr uint8_t kCommitReaderId = 0xC8;
constexpr uint8_t kDebit = 0xDC;
constexpr uint8_t kClearRecordFile = 0xEB;

Secret<16> session_key(const Transaction& transaction, ByteView label) {
  return derive_session_key(transaction.key, label,
                            ByteWriter{}.le32(transaction.counter).bytes(transaction.uid));
}

// With zeros, to whole blocks.
Bytes padded(ByteView bytes) {
  const size_t blocks = (bytes.size() + crypto::kAesBlockSize - 1) / crypto::kAesBlockSize;
  return ByteWriter{}.padded(bytes, blocks * crypto::kAesBlockSize).take();
}

}  // namespace

Secret<16> transaction_mac_key(const Transaction& transaction) {
  return session_key(transaction, kMacLabel);
}

Secret<16> transaction_enc_key(const Transaction& transaction) {
  return session_key(transaction, kEncLabel);
}

Bytes credit_input(uint8_t file_no, uint32_t value) {
  return padded(ByteWriter{}.u8(kCredit).u8(file_no).le32(value));
}

Bytes debit_input(uint8_t file_no, uint32_t value) {
  return padded(ByteWriter{}.u8(kDebit).u8(file_no).le32(value));
}

Bytes clear_record_input(uint8_t file_no) {
  return padded(ByteWriter{}.u8(kClearRecordFile).u8(file_no));
}

Bytes write_record_input(bool desfire_light, uint8_t file_no, uint32_t offset, ByteView data) {
  ByteWriter header;
  header.u8(desfire_light ? kLightWriteRecord : kWriteRecord).u8(file_no);
  header.le24(offset).le24(data.size());
  return ByteWriter{}.bytes(padded(header)).bytes(padded(data)).take();
}

Result<Bytes> verify_transaction(const Transaction& transaction, ByteView input, ReaderIds ids,
                                 FixedView<8> mac) {
  ByteWriter message;
  message.bytes(input);
  if (!ids.committed.empty()) {
    if (ids.encrypted_previous.empty()) return fail(QOR_PARAMETERS_ERROR);
    message.u8(kCommitReaderId).bytes(ids.committed).bytes(ids.encrypted_previous);
  }
  const auto expected = truncated_mac(transaction_mac_key(transaction), padded(message));
  if (!crypto::constant_time_equal(expected, mac)) return fail(QOR_MAC_MISMATCH);
  return BlockCipher::aes128(transaction_enc_key(transaction)).decrypt_cbc(ids.encrypted_previous);
}

}  // namespace qor::ntag424
