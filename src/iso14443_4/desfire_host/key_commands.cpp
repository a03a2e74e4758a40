/*
 * Authenticates to a card, reads key settings and versions, and changes keys. Authentication
 * exchanges bare frames and, once the card's proof holds, stores a session in the tag. The other
 * commands go through send_command() and accept_reply(), which use that session to protect the
 * command and check the answer. change_key() needs a session and ends it when the changed key is
 * the one that opened it.
 */
#include "iso14443_4/desfire_host/key_commands.hpp"

#include "base/hex.hpp"
#include "base/log.hpp"
#include "base/status_text.hpp"
#include "iso14443_4/desfire_host/byte_strings.hpp"
#include "iso14443_4/desfire_host/crc.hpp"
#include "iso14443_4/desfire_host/handshake.hpp"

namespace qor::desfire_host {
namespace {

constexpr uint8_t kGetKeySettings = 0x45;
constexpr uint8_t kGetKeyVersion = 0x64;
constexpr uint8_t kChangeKey = 0xC4;

constexpr uint8_t kKeyNumberMask = 0x0F;
// The command byte and the key number, which stay in the clear.
constexpr size_t kChangeKeyHeaderSize = 2;
constexpr uint8_t kResponseTimeout = 150;

// The challenge is a cryptogram that has just crossed the air, so it is no secret.
void trace_challenge([[maybe_unused]] uint8_t command,
                     [[maybe_unused]] const Result<CardBlock>& answer) {
#ifdef QOR_TRACE
  const CardBlock block = answer.value_or(CardBlock{});
  log::dp(static_cast<log::Level>(2),
          " Qor_i_block_transceive(0x%02X): status= %s | qor_status= %d\nnum= %d | data= %s",
          command, status_string(code_of(answer)).c_str(), static_cast<int>(block.value),
          static_cast<int>(block.bytes.size()), to_hex(block.bytes).c_str());
#endif
}

Status expect_status(const Reply& reply, uint8_t wanted, QOR_STATUS on_authentication_error) {
  if (reply.status == wanted) return {};
  if (reply.status == kAuthenticationError) return fail(on_authentication_error);
  // Success where a further frame was due is a protocol error, not a refusal. Any other unexpected
  // byte keeps its value: 0x40 becomes 0xC40.
  return fail(reply.status == kOperationOk ? kInvalid : refusal(reply.status));
}

Result<Bytes> request_challenge(Reader& reader, uint8_t command, uint8_t key_no) {
  // The raw block is kept, rather than a decoded reply, so that the trace can show a failed
  // exchange too.
  const auto answer = exchange_on_channel(reader, ByteArray<2>{command, key_no}, kBlockTimeout);
  trace_challenge(command, answer);
  if (!answer) return fail(answer.error());
  QOR_TRY(reply, decode_reply(*answer));
  QOR_CHECK(expect_status(reply, kAdditionalFrame, kChallengeRefused));
  return std::move(reply.data);
}

// The master key of the card is the one key whose type can change, so its number carries the type.
uint8_t key_byte(const Tag& tag, uint8_t key_no, const Key& new_key) {
  const uint8_t number = key_no & kKeyNumberMask;
  if (tag.selected_application != 0 || new_key.legacy()) return number;
  // Only 3K3DES and AES keys get here: key 0 becomes 0x40 or 0x80.
  return number | (new_key.type() == KeyType::Aes ? 0x80 : 0x40);
}

Bytes change_key_command(const Tag& tag, uint8_t key_no, bool own_key, const Key& new_key,
                         const Key* old_key) {
  Bytes material = to_bytes(new_key.material());
  // For another key, the card gets new XOR old and undoes it with the old key it holds. This must
  // precede the AES version, which travels unmasked.
  if (!own_key && old_key) xor_into(material, old_key->material());
  if (new_key.type() == KeyType::Aes) material.push_back(new_key.aes_version());

  ByteWriter command;
  command.u8(kChangeKey).u8(key_byte(tag, key_no, new_key)).bytes(material);
  if (scheme_of(tag) == Scheme::Legacy) {
    // The legacy CRC covers the key material alone. The CRC-32 below also covers the command byte
    // and key number, so it is taken over the whole command so far.
    command.bytes(crc_a(material));
    // The first CRC covers the XORed bytes, so this one lets the card check the new key it
    // recovers from them.
    if (!own_key) command.bytes(crc_a(new_key.material()));
  } else {
    command.bytes(crc32(command));
    if (!own_key) command.bytes(crc32(new_key.material()));
  }
  return command.take();
}

}  // namespace

Status desfire_authenticate(Reader& reader, Tag& tag, Authentication command, uint8_t key_no,
                            const Key& key) {
  const Scheme scheme = command == Authentication::Legacy ? Scheme::Legacy : Scheme::New;
  end_session(tag);
  // This must be set before begin_session(), which reads the scheme to decide whether to derive
  // CMAC subkeys.
  tag.authentication_scheme = static_cast<uint32_t>(scheme);

  Handshake handshake{key, scheme};
  QOR_TRY(challenge, request_challenge(reader, static_cast<uint8_t>(command), key_no));
  QOR_TRY(response, handshake.respond(challenge, kInvalid));
  // An 8-byte nonce makes a 17-byte frame, 1 + 2 * 8, and a 16-byte nonce one of 33.
  QOR_TRY(proof, exchange_frame(reader, ByteWriter{}.u8(kAdditionalFrame).bytes(response),
                                kResponseTimeout));
  QOR_CHECK(expect_status(proof, kOperationOk, kResponseRefused));
  if (!handshake.accepts(proof.data)) return fail(kInvalid);
  // Every earlier return leaves the tag without a session, since the old one has already ended.
  begin_session(tag, key_no, handshake.session_key());
  return {};
}

Status authenticate(Reader& reader, Tag& tag, uint8_t key_no, const Key& key) {
  // DES and 2K3DES take the legacy command and AES its own, which leaves Iso for 3K3DES.
  const Authentication command = key.legacy()                 ? Authentication::Legacy
                                 : key.type() == KeyType::Aes ? Authentication::Aes
                                                              : Authentication::Iso;
  return desfire_authenticate(reader, tag, command, key_no, key);
}

Result<KeySettings> get_key_settings(Reader& reader, Tag& tag) {
  QOR_TRY(data, run_plain(reader, tag, ByteArray<1>{kGetKeySettings}));
  QOR_TRY(fields, ByteReader{data, kInvalid}.array<2>());
  // The high bits of the second byte are not part of the count: 0x8E gives 14 keys.
  return KeySettings{fields[0], low_byte(fields[1] & kKeyNumberMask)};
}

Result<uint8_t> get_key_version(Reader& reader, Tag& tag, uint8_t key_no) {
  QOR_TRY(data, run_plain(reader, tag, ByteArray<2>{kGetKeyVersion, key_no}));
  return ByteReader{data, kInvalid}.u8();
}

Status change_key(Reader& reader, Tag& tag, uint8_t key_no, const Key& new_key,
                  const Key* old_key) {
  // The key would cross the air in the clear, only for the card to refuse it.
  if (!tag.session_key) return fail(kInvalid);

  // Masking makes 0x80 and 0 the same key, whatever type bits the caller passed.
  const bool own_key = (tag.authenticated_key_no & kKeyNumberMask) == (key_no & kKeyNumberMask);
  const Bytes command = change_key_command(tag, key_no, own_key, new_key, old_key);
  // change_key_command() has already added the CRCs, so the enciphering step must not add another.
  QOR_TRY(reply,
          send_command(reader, tag, command, kChangeKeyHeaderSize,
                       QOR_DESFIRE_ENCIPHERED | QOR_DESFIRE_ENCIPHER_COMMAND | QOR_DESFIRE_NO_CRC));
  // Once its own key has changed, the card has no session left and sends the status alone. With
  // kPlainAnswer, accept_reply() would reject that success for lack of a CMAC.
  const Settings answer = own_key && reply.data.empty() ? kUnsignedAnswer : kPlainAnswer;
  const Status status = status_of(accept_reply(tag, reply, answer));
  // This comes after accept_reply(), which may still need the session key, and applies to a
  // refusal as well.
  if (own_key) end_session(tag);
  return status;
}

}  // namespace qor::desfire_host
