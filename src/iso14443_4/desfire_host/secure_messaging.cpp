/*
 * Protects outgoing commands and checks incoming answers with the session key in the tag.
 * protect() and verify() pick a MAC, a CMAC or ciphering from the session's scheme and the
 * settings, and share the tag's IV. In the new scheme each CMAC or cryptogram continues from the
 * previous one, so both must run once per message and in the order of the exchange; a skipped or
 * repeated call breaks the checks that follow.
 */
#include "iso14443_4/desfire_host/secure_messaging.hpp"

#include "base/byte_writer.hpp"
#include "base/log.hpp"
#include "crypto/compare.hpp"
#include "iso14443_4/desfire_host/chaining.hpp"
#include "iso14443_4/desfire_host/crc.hpp"

namespace qor::desfire_host {
namespace {

constexpr size_t kLegacyMacSize = 4;

using Payload = std::optional<ByteView>;

constexpr bool has(Settings settings, Settings flag) { return (settings & flag) != 0; }
bool is_legacy(const Tag& tag) { return scheme_of(tag) == Scheme::Legacy; }
size_t crc_size(const Tag& tag) { return is_legacy(tag) ? 2 : 4; }

void log_detail(const char* warning) { log::dp(log::kDetail, "%s", warning); }

Status check_mode(Settings settings) {
  const uint32_t mode = mode_of(settings);
  if (mode == QOR_DESFIRE_PLAIN || mode == QOR_DESFIRE_MACED || mode == QOR_DESFIRE_ENCIPHERED) {
    return {};
  }
  log_detail("Unknown communication settings");
  return fail(kInvalid);
}

// The first half of the last block of a CBC encryption.
Bytes legacy_mac(Tag& tag, ByteView data) {
  const Key& key = *tag.session_key;
  Bytes blocks = ByteWriter{}.padded(data, padded_size(data.size(), key.block_size())).take();
  // Answers are checked through here too: a MAC is recomputed by enciphering, whichever side made
  // it.
  chain_blocks(key, next_iv(tag), blocks, Direction::Send, Operation::Encipher);
  return to_bytes(ByteView{blocks}.last(key.block_size()).first(kLegacyMacSize));
}

// Moves the running IV on, which the card does for every message, and gives the part that travels.
ByteView run_cmac(Tag& tag, ByteView message) {
  // cmac() leaves the full result in tag.iv for the next message. The view returned below points
  // into tag.cmac, so the next call overwrites it.
  copy_bytes(tag.session_key->cmac(message, tag.iv), tag.cmac);
  return ByteView{tag.cmac}.first(kCmacSize);
}

Bytes encipher(Tag& tag, ByteView command, size_t clear, Settings settings, Peer peer) {
  const ByteView secret = command.subspan(clear);
  Bytes message = to_bytes(command);
  if (!has(settings, QOR_DESFIRE_NO_CRC)) {
    // The legacy CRC covers only the part to be enciphered, the CRC-32 the clear header as well.
    is_legacy(tag) ? append(message, crc_a(secret)) : append(message, crc32(command));
  }
  // Makes room for the padding. With 8 secret bytes, a 2-byte CRC and 8-byte blocks, 10 bytes grow
  // to 16, after the clear ones.
  message.resize(clear + enciphered_size(tag, secret.size(), settings));

  const ByteSpan blocks = ByteSpan{message}.subspan(clear);
  if (peer == Peer::Sam) {
    chain_blocks_for_sam(*tag.session_key, next_iv(tag), blocks, Operation::Encipher);
  } else {
    // A legacy card only enciphers, so the host deciphers even what it sends.
    chain_blocks(*tag.session_key, next_iv(tag), blocks, Direction::Send,
                 is_legacy(tag) ? Operation::Decipher : Operation::Encipher);
  }
  return message;
}

Payload check_legacy_mac(Tag& tag, ByteView body) {
  const size_t mac_size = tag.session_key->mac_size();
  if (body.size() < mac_size) return std::nullopt;
  // With a 4-byte MAC, a 20-byte body splits into 16 bytes of data and the MAC.
  const ByteView data = body.first(body.size() - mac_size);
  const ByteView mac = body.subspan(data.size(), kLegacyMacSize);
  return crypto::constant_time_equal(legacy_mac(tag, data), mac) ? Payload{data} : std::nullopt;
}

Payload check_cmac(Tag& tag, ByteView body, uint8_t status) {
  if (body.size() < kCmacSize) {
    log_detail("No room for CMAC!");
    return std::nullopt;
  }
  const ByteView data = body.first(body.size() - kCmacSize);
  // The CMAC covers the data and then the status, although it travels between them: a 12-byte body
  // holds 4 data bytes, and 5 bytes are signed.
  const ByteView expected = run_cmac(tag, ByteWriter{}.bytes(data).u8(status));
  return crypto::constant_time_equal(expected, body.last(kCmacSize)) ? Payload{data} : std::nullopt;
}

// The new scheme's CRC covers the status byte too, although that is not among the deciphered bytes.
bool crc_holds(const Tag& tag, ByteView data, ByteView crc) {
  if (is_legacy(tag)) return crypto::constant_time_equal(crc_a(data), crc);
  return crypto::constant_time_equal(crc32(ByteWriter{}.bytes(data).u8(kOperationOk)), crc);
}

// Zeros, perhaps after the 0x80 of ISO/IEC 9797-1 method 2. The very last byte may be anything.
bool is_padding(ByteView bytes) {
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    // 80 00 00 passes, but 00 80 00 does not, as the marker may only come first.
    if (bytes[i] != 0x00 && (i != 0 || bytes[i] != 0x80)) return false;
  }
  return true;
}

// No length travels with the data: it ends where a good CRC and padding begin.
Payload decipher(Tag& tag, ByteSpan body) {
  if (body.size() % tag.session_key->block_size() != 0) return std::nullopt;
  chain_blocks(*tag.session_key, next_iv(tag), body, Direction::Receive, Operation::Decipher);

  // The CRC and at most one byte less than a block of padding: 2 + 7 = 9 bytes, or 4 + 15 = 19.
  const size_t longest_tail = crc_size(tag) + (is_legacy(tag) ? 7 : 15);
  // The longest tail goes first, so the shortest data that fits wins. In a legacy 16-byte body
  // with 8 data bytes, tail 9 fails the CRC, then tail 8 leaves a CRC and 6 bytes of padding. An
  // empty body never enters the loop and is rejected.
  for (size_t tail = std::min(longest_tail, body.size()); tail >= crc_size(tag); --tail) {
    const ByteView data = body.first(body.size() - tail);
    const ByteView crc = body.subspan(data.size(), crc_size(tag));
    if (crc_holds(tag, data, crc) && is_padding(body.last(tail - crc.size()))) return data;
  }
  return std::nullopt;
}

Payload payload_of(Tag& tag, ByteSpan answer, Settings settings) {
  // verify() passes at least two bytes, so there is a status byte to cut off.
  const ByteSpan body = answer.first(answer.size() - 1);
  if (mode_of(settings) == QOR_DESFIRE_ENCIPHERED) return decipher(tag, body);
  if (is_legacy(tag)) {
    const bool maced =
        mode_of(settings) == QOR_DESFIRE_MACED && has(settings, QOR_DESFIRE_MAC_ANSWER);
    return maced ? check_legacy_mac(tag, body) : body;
  }
  if (!has(settings, QOR_DESFIRE_CMAC_COMMAND)) return body;
  if (has(settings, QOR_DESFIRE_CMAC_ANSWER)) return check_cmac(tag, body, answer.back());
  // Nothing is checked here, but the data and status must still move the running IV on, to stay in
  // step with the card.
  run_cmac(tag, answer);
  return body;
}

}  // namespace

size_t enciphered_size(const Tag& tag, size_t size, Settings settings) {
  const size_t with_crc = size + (has(settings, QOR_DESFIRE_NO_CRC) ? 0 : crc_size(tag));
  return tag.session_key ? padded_size(with_crc, tag.session_key->block_size()) : with_crc;
}

Result<Bytes> protect(Tag& tag, ByteView command, size_t clear, Settings settings, Peer peer) {
  Bytes message = to_bytes(command);
  if (!tag.session_key) return message;
  QOR_CHECK(check_mode(settings));
  // Keeps the subspan() calls on the command within its bounds.
  if (clear > command.size()) return fail(kInvalid);

  const bool maced = mode_of(settings) == QOR_DESFIRE_MACED;
  if (mode_of(settings) == QOR_DESFIRE_ENCIPHERED) {
    if (has(settings, QOR_DESFIRE_ENCIPHER_COMMAND)) {
      message = encipher(tag, command, clear, settings, peer);
    }
  } else if (is_legacy(tag)) {
    if (maced && has(settings, QOR_DESFIRE_MAC_COMMAND)) {
      append(message, legacy_mac(tag, command.subspan(clear)));
    }
  } else if (has(settings, QOR_DESFIRE_CMAC_COMMAND)) {
    // Computed in plain mode too, because it moves the IV. Only MACed mode attaches it.
    const ByteView mac = run_cmac(tag, command);
    if (maced) append(message, mac);
  }
  return message;
}

// The data returned is a view into `answer`, which has to outlive it. A failed check also records
// a crypto error in the tag.
Result<ByteView> verify(Tag& tag, ByteSpan answer, Settings settings) {
  if (!answer.empty()) {
    // A card that refuses a command, or whose session has just ended, sends its status alone.
    if (!tag.session_key || answer.size() == 1) return ByteView{answer.first(answer.size() - 1)};
    QOR_CHECK(check_mode(settings));
    if (const Payload payload = payload_of(tag, answer, settings)) return *payload;
  }
  tag.last_host_error = QOR_DESFIRE_CRYPTO_ERROR;
  return fail(kInvalid);
}

}  // namespace qor::desfire_host
