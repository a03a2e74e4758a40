#include "iso14443_4/sam/key_entry.hpp"

#include "iso14443_4/desfire_host/secure_messaging.hpp"
#include "iso14443_4/sam/authentication.hpp"

namespace qor::sam {
namespace {

constexpr uint8_t kGetKeyEntry = 0x64;
constexpr uint8_t kChangeKeyEntry = 0xC1;

// The key types in the SET field, and the options that go with them.
constexpr uint16_t kDes2KIso = 0x0008;
constexpr uint16_t kMifare = 0x0010;
constexpr uint16_t kDes3K = 0x0018;
constexpr uint16_t kAes128 = 0x0020;
constexpr uint16_t kDes2KDesfire = 0x0030;
constexpr uint16_t kKeepIv = 0x0004;

// 3K3DES keys A and B fill the room of all three.
constexpr uint8_t kAllButKeyC = 0xDF;
constexpr uint8_t kNoUsageCounter = 0xFF;
constexpr size_t kKeysSize = 48;

// An AV1 entry. AV2 adds the extended settings.
ByteWriter encode(const KeyEntry& entry, EntryControl control) {
  ByteWriter out;
  out.padded(entry.keys, kKeysSize).fill(4);  // no DESFire application or key number
  out.bytes({control.change_key_no, control.change_key_version, control.usage_counter});
  return out.le16(entry.set).bytes(entry.versions);
}

Status send_entry(Channel channel, uint8_t number, uint8_t program_mask, ByteView data) {
  return status_of(channel.expect({kClass, kChangeKeyEntry, number, program_mask, data}));
}

}  // namespace

KeyEntry KeyEntry::mifare(FixedView<6> key_a, FixedView<6> key_b) {
  return {ByteWriter{}.padded(key_a, 8).bytes(key_b).take(), kMifare};
}

KeyEntry KeyEntry::aes(FixedView<16> key) { return {to_bytes(key), kAes128 | kKeepIv}; }

KeyEntry KeyEntry::des(FixedView<8> key) {
  return des2k(ByteWriter{}.bytes(key).bytes(key).view().first<16>(), false);
}

KeyEntry KeyEntry::des2k(FixedView<16> key, bool ultralight_c) {
  return {to_bytes(key),
          static_cast<uint16_t>((ultralight_c ? kDes2KIso : kDes2KDesfire) | kKeepIv)};
}

KeyEntry KeyEntry::des3k(FixedView<24> key) {
  return {to_bytes(key), kDes3K | kKeepIv, kAllButKeyC};
}

KeyEntry KeyEntry::host(const AesKeys& keys, bool set_bit10, bool set_bit8) {
  const auto& [a, b, c] = keys;
  return {.keys = ByteWriter{}.bytes(a.bytes).bytes(b.bytes).bytes(c.bytes).take(),
          .set = static_cast<uint16_t>(kAes128 | set_bit10 << 10 | set_bit8 << 8),
          .versions = {a.version, b.version, c.version},
          .extended_set = 0x00};
}

Result<ApduResponse> get_key_entry(Channel channel, uint8_t number) {
  return channel.exchange(request(kGetKeyEntry, number));
}

Status change_key_entry(Channel channel, uint8_t number, const KeyEntry& entry,
                        EntryControl control) {
  return send_entry(channel, number, entry.program_mask,
                    encode(entry, control).u8(entry.extended_set));
}

Status personalise_master_key(Channel channel, const AesKeys& keys) {
  QOR_TRY(session_key,
          authenticate_with_delivery_key(channel, 0, 0, {QOR_SAM_APDU_ERROR, QOR_SAM_APDU_ERROR}));
  desfire_host::Session session;
  desfire_host::begin_session(session, 0, std::move(session_key));

  const KeyEntry entry = KeyEntry::host(keys, false, false);
  QOR_TRY(cryptogram, desfire_host::protect(session, encode(entry, {0, 0, kNoUsageCounter}), 0,
                                            QOR_DESFIRE_ENCIPHERED | QOR_DESFIRE_ENCIPHER_COMMAND,
                                            desfire_host::Peer::Sam));
  return send_entry(channel, 0, entry.program_mask, cryptogram);
}

}  // namespace qor::sam
