/*
 * Plays a card that answers APDUs through the reader's commands. A command arrives either whole in
 * one block or in pieces that are joined first; execute() then records it and keeps the subclass's
 * response in `unsent_`. next_block() takes that response away from the front, and `unsent_` being
 * empty is what tells the host that nothing follows. The scripted card compares each command with
 * a queue of expected ones and remembers the first mismatch.
 */
#include "support/cards/apdu_card.hpp"

#include <algorithm>
#include <utility>

namespace qor::test {
namespace {

// Used both ways: in a command's par1 by the host, and in an answer by the card.
constexpr std::uint8_t kMoreFollows = 0x5A;

Data counted(const Data& data) { return Data{static_cast<std::uint8_t>(data.size())} + data; }

std::size_t be_value(const Data& field) {
  return field.size() == 1 ? field[0] : std::size_t{field[0]} << 8 | field[1];
}

}  // namespace

// The lengths are extended when the fifth byte is 0 and at least 7 bytes are there. 00 A4 04 00 02
// 3F 00 is short: Nc is 2, the data is 3F 00 and no Le is left. Bytes that fit neither an end nor
// exactly one Le give nothing.
std::optional<CommandApdu> CommandApdu::parse(const Data& bytes) {
  if (bytes.size() < 4) return std::nullopt;
  CommandApdu apdu{bytes[0], bytes[1], bytes[2], bytes[3], {}};
  const bool extended = bytes.size() >= 7 && bytes[4] == 0;
  const std::size_t width = extended ? 2 : 1;
  std::size_t at = extended ? 5 : 4;
  if (bytes.size() > at + width) {
    const std::size_t nc = be_value(slice(bytes, at, width));
    if (nc == 0 || bytes.size() < at + width + nc) return std::nullopt;
    apdu.data = slice(bytes, at + width, nc);
    at += width + nc;
  }
  if (bytes.size() == at) return apdu;
  if (bytes.size() != at + width) return std::nullopt;
  const std::size_t le = be_value(slice(bytes, at, width));
  // An Le of zero asks for the maximum: 256 for one byte, 65536 for two.
  apdu.ne = le != 0 ? le : std::size_t{1} << (8 * width);
  return apdu;
}

Data sw(std::uint16_t word) {
  return {static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
}

ApduCard::ApduCard() {
  type = 0x40;
  sak = 0x20;
}

void ApduCard::install(Firmware& firmware) {
  install_modes(firmware);
  firmware.on_intro(0x94, [this, &firmware](const Call& call) {
    firmware.acknowledge(call);
    take_piece(firmware, call, {});
  });
  firmware.on(0x90, [this, &firmware](const Call& call) {
    execute(call.block);
    send_i_block(firmware, call);
  });
  // Sends the next part of the response that 0x90 left behind, without executing anything again.
  firmware.on(0x91, [this, &firmware](const Call& call) { send_i_block(firmware, call); });
}

void ApduCard::install_modes(Firmware& firmware) {
  const auto activate = [this, &firmware](const Call& call) {
    active = true;
    restart();
    firmware.answer(call, call.par0 == 7 ? counted(ats) + counted(uid) + Data{sak} : Data{});
  };
  firmware.on(0x93, activate);
  firmware.on(0x97, activate);
  firmware.on(0x92, [this, &firmware](const Call& call) {
    active = false;
    ++deselects;
    restart();
    firmware.answer(call);
  });
  // The same card serves as the one in the contact slot.
  firmware.on(0x95, [this, &firmware](const Call& call) {
    firmware.answer(call, call.par0 == 2 ? Data{} : atr);
  });
  firmware.on(0x96, [&firmware](const Call& call) { firmware.answer(call); });
}

// The length has its high part in par0: 1 and 4 make 260. The pieces so far are captured by value,
// because the handler runs after this call has returned.
void ApduCard::take_piece(Firmware& firmware, const Call& call, const Data& so_far) {
  const std::size_t length = call.length + 256U * call.par0;
  firmware.expect_block(length, [this, &firmware, call, so_far](const Data& piece) {
    const Data command = so_far + piece;
    if (call.par1 == kMoreFollows) {
      firmware.acknowledge(call);
      return firmware.expect_block(7, [this, &firmware, command](const Data& intro) {
        take_piece(firmware, {intro[1], intro[3], intro[4], intro[5], {}}, command);
      });
    }
    execute(command);
    // Runs at least once, so an empty response is answered too. With blocks of 240, 500 bytes go
    // out as 240, 240 and 20, the first two marked as having more.
    do {
      const Data block = next_block();
      firmware.answer(call, block, 0, unsent_.empty() ? 0 : kMoreFollows);
    } while (!unsent_.empty());
  });
}

void ApduCard::execute(const Data& command) {
  commands.push_back(command);
  unsent_ = respond(command);
}

Data ApduCard::next_block() {
  Data block = slice(unsent_, 0, std::min(block_size, unsent_.size()));
  unsent_.erase(unsent_.begin(), unsent_.begin() + std::ssize(block));
  return block;
}

void ApduCard::send_i_block(Firmware& firmware, const Call& call) {
  const Data information = next_block();
  // Looked at after next_block() has taken its part. The block starts with 12 when another follows
  // and with 02 when it is the last.
  const bool more = !unsent_.empty();
  const Data block = bytes(more ? "12" : "02") + information;
  firmware.answer(call, le_bytes(0, 4) + Data{more} + counted(block));
}

void ScriptedApduCard::add(std::string_view command, std::string_view response) {
  add(bytes(command), bytes(response));
}

void ScriptedApduCard::add(Data command, Data response) {
  steps_.emplace_back(std::move(command), std::move(response));
}

std::string ScriptedApduCard::finish() {
  if (problem_.empty() && !steps_.empty()) {
    problem_ = "the card still expected [" + hex(steps_.front().first) + "]";
  }
  steps_.clear();
  return std::exchange(problem_, {});
}

Data ScriptedApduCard::respond(const Data& command) {
  // A problem stays until finish(), and every command after it gets 6F00, so the report names the
  // first deviation and not its consequences.
  if (problem_.empty() && (steps_.empty() || steps_.front().first != command)) {
    problem_ = "the card expected [" + (steps_.empty() ? "" : hex(steps_.front().first)) +
               "] but got [" + hex(command) + "]";
  }
  if (!problem_.empty()) return sw(0x6F00);
  Data response = std::move(steps_.front().second);
  steps_.pop_front();
  return response;
}

}  // namespace qor::test
