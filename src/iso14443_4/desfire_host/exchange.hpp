// One native DESFire command and its answer, over the reader's I-block channel.
#pragma once

#include "iso14443_4/blocks.hpp"
#include "iso14443_4/desfire_host/secure_messaging.hpp"

namespace qor::desfire_host {

// Status bytes of the card, besides kOperationOk.
inline constexpr uint8_t kAuthenticationError = 0xAE;
inline constexpr uint8_t kAdditionalFrame = 0xAF;

// Any other status byte fails as its DESFIRE_CARD_* code.
constexpr QOR_STATUS refusal(uint8_t card_status) { return 0xC00U | card_status; }
constexpr bool is_refusal(QOR_STATUS status) { return status >> 8 == 0xC; }

// In the clear, with the running CMAC of a session kept up.
inline constexpr Settings kPlainCommand = QOR_DESFIRE_PLAIN | QOR_DESFIRE_CMAC_COMMAND;
inline constexpr Settings kPlainAnswer = kPlainCommand | QOR_DESFIRE_CMAC_ANSWER;
// For a command that ends the session: the card has no key left to sign its answer with.
inline constexpr Settings kUnsignedAnswer = kPlainCommand;

// Whether a card that has dropped the session could still carry a command out. One that goes out
// MACed or enciphered needs the session whatever it is.
enum class Needs { Nothing, Session };

struct Reply {
  uint8_t status = 0;
  Bytes data;
  Needs needs = Needs::Nothing;  // what the command that it answers needs
};

Result<Reply> decode_reply(const CardBlock& block);

// One frame, as it is.
Result<Reply> exchange_frame(Reader& reader, ByteView frame, uint8_t timeout = kBlockTimeout);

// Protects the command, and sends it in as many frames as it takes.
Result<Reply> send_command(Reader& reader, Tag& tag, ByteView command, size_t clear,
                           Settings settings, Needs needs = Needs::Nothing);

// The verified data of a reply that is not a refusal, and that a card in its state could have sent.
Result<Bytes> accept_reply(Tag& tag, const Reply& reply, Settings settings = kPlainAnswer);

// Both steps, for a command that travels in the clear.
Result<Bytes> run_plain(Reader& reader, Tag& tag, ByteView command,
                        Settings answer_settings = kPlainAnswer, Needs needs = Needs::Nothing);

}  // namespace qor::desfire_host
