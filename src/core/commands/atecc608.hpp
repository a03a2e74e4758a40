// The ATECC608 secure element that some readers carry.
#pragma once

#include "core/reader.hpp"

namespace qor {

enum class AteccWrite : uint8_t {
  LockConfig = 0x82,
  LockData = 0x83,  // the parameter is a key slot, or 0 for the data and OTP zones
  PlainPrivateKey = 0x85,
  IoSecretKey = 0x86,
  EncryptedPrivateKey = 0x87,
  DefaultSlots = 0x88,
  DefaultKeys = 0x89,
};

enum class AteccRead : uint8_t {
  ConfigZone = 0x80,
  OtpZone = 0x81,
  LockStatus = 0x82,
  Revision = 0x8A,
};

struct AteccPrivateKey {
  uint8_t mode;
  FixedView<4> prefix;
  FixedView<32> first;
  FixedView<32> second;
};

Status write_atecc(Reader& reader, AteccWrite operation, uint8_t parameter = 0, ByteView data = {});
Status write_atecc_key(Reader& reader, AteccWrite operation, uint8_t slot,
                       const AteccPrivateKey& key);

// The answer's data are empty unless `with_block`.
Result<Answer> read_atecc(Reader& reader, AteccRead operation, uint8_t parameter, bool with_block);
Result<Bytes> read_atecc_data(Reader& reader, AteccRead operation);
Result<ByteArray<2>> read_atecc_locks(Reader& reader);

}  // namespace qor
