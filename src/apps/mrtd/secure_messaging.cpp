#include "apps/mrtd/secure_messaging.hpp"

#include "base/ber.hpp"
#include "base/byte_writer.hpp"
#include "crypto/block_cipher.hpp"

namespace qor::mrtd {
namespace {

constexpr uint8_t kProtectedClass = 0x0C;
constexpr uint8_t kEncryptedObjects = 0x85;
constexpr uint8_t kEncryptedData = 0x87;
constexpr uint8_t kExpectedLength = 0x97;
constexpr uint8_t kProcessingStatus = 0x99;
constexpr uint8_t kChecksum = 0x8E;
constexpr uint8_t kPaddingIndicator = 0x01;

Result<Bytes> data_object(const Keys& keys, const Apdu& command) {
  if (command.data.empty()) return Bytes{};
  QOR_TRY(cryptogram, encrypt(keys.encryption, pad(command.data)));
  if (command.ins == kReadBinaryFar) return ber::encode(kEncryptedObjects, cryptogram);
  return ber::encode(kEncryptedData, ByteWriter{}.u8(kPaddingIndicator).bytes(cryptogram));
}

// Empty for a response that carries no data.
Result<ByteView> take_cryptogram(ByteReader& objects) {
  if (starts_with(objects.rest(), ByteArray<1>{kProcessingStatus})) return ByteView{};
  QOR_TRY(tag, objects.u8());
  if (tag != kEncryptedData && tag != kEncryptedObjects) return fail(objects.error());
  QOR_TRY(length, read_chip_length(objects));
  QOR_TRY(value, objects.take(length));

  // ISO/IEC 7816-4 gives DO'85' no padding indicator; one that has it all the same is understood.
  const size_t indicator = length % crypto::kDesBlockSize;
  const bool well_formed =
      indicator == 0 ? tag == kEncryptedObjects : indicator == 1 && value[0] == kPaddingIndicator;
  if (!well_formed || length == indicator) return fail(objects.error());
  return value.subspan(indicator);
}

Result<ByteView> take_object(ByteReader& objects, uint8_t tag, size_t size) {
  QOR_TRY(header, objects.array<2>());
  if (header[0] != tag || header[1] != size) return fail(objects.error());
  return objects.take(size);
}

}  // namespace

Result<uint32_t> read_chip_length(ByteReader& bytes) {
  constexpr uint8_t kLongestForm = 0x82;
  if (!bytes.empty() && bytes.rest().front() > kLongestForm) return fail(bytes.error());
  return ber::read_length(bytes);
}

Result<Bytes> protect_command(const Keys& keys, uint64_t ssc, const Apdu& command) {
  const ByteArray<kApduHeaderSize> header{kProtectedClass, command.ins, command.p1, command.p2};
  QOR_TRY(objects, data_object(keys, command));
  if (command.send_le) append(objects, ber::encode(kExpectedLength, ByteWriter{}.u8(command.ne)));
  QOR_TRY(mac, retail_mac(keys.mac, pad(ByteWriter{}.be64(ssc).bytes(pad(header)).bytes(objects))));
  append(objects, ber::encode(kChecksum, mac));
  if (objects.size() > UINT8_MAX) return fail(QOR_PARAMETERS_ERROR);
  return ByteWriter{}.bytes(header).counted(1, objects).u8(0).take();
}

Result<Bytes> unprotect_response(const Keys& keys, uint64_t ssc, const ApduResponse& response) {
  ByteReader objects{response.data, QOR_PARAMETERS_ERROR};
  QOR_TRY(cryptogram, take_cryptogram(objects));
  QOR_TRY(status_word, take_object(objects, kProcessingStatus, kStatusWordSize));
  const ByteView covered = at_most(response.data, objects.position());
  QOR_TRY(mac, take_object(objects, kChecksum, kMacSize));
  if (!objects.empty()) return fail(objects.error());

  QOR_CHECK(check_mac(keys.mac, ByteWriter{}.be64(ssc).bytes(covered), mac));
  if (big_endian(status_word) != response.sw) return fail(MRTD_SECURE_CHANNEL_SESSION_FAILED);
  QOR_TRY(padded, decrypt(keys.encryption, cryptogram));
  return to_bytes(unpad(padded));
}

}  // namespace qor::mrtd
