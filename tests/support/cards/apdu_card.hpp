// A card that speaks ISO/IEC 7816-4. A subclass maps a command APDU to a response APDU; this class
// plays the reader's part: mode switches, whole APDUs in pieces, and I-, R- and S-blocks.
#pragma once

#include <deque>
#include <optional>

#include "support/firmware.hpp"

namespace qor::test {

struct CommandApdu {
  // Short and extended lengths. Empty when they do not add up.
  static std::optional<CommandApdu> parse(const Data& bytes);

  std::uint8_t cla, ins, p1, p2;
  Data data;
  std::size_t ne = 0;  // 0 without an Le

  std::size_t p1p2() const { return std::size_t{p1} << 8 | p2; }
};

// The two bytes of a status word: `return data + sw(0x9000);`
Data sw(std::uint16_t word);

class ApduCard : public Card {
 public:
  ApduCard();

  // A subclass that adds reader commands calls this too.
  void install(Firmware& firmware) override;

  Data ats = bytes("06 75 77 81 02 80");
  Data atr = bytes("3B 80 80 01 01");
  // The most that one block of a response carries.
  std::size_t block_size = 240;

  // What the host has done:
  std::vector<Data> commands;
  bool active = false;  // between a mode switch and a deselect
  int deselects = 0;

 protected:
  // The response's data and its status word.
  virtual Data respond(const Data& command) = 0;
  // At every mode switch and deselect: the card forgets its selection and its session.
  virtual void restart() {}

 private:
  void install_modes(Firmware& firmware);
  void take_piece(Firmware& firmware, const Call& call, const Data& so_far);
  void execute(const Data& command);
  Data next_block();
  void send_i_block(Firmware& firmware, const Call& call);

  Data unsent_;
};

// Expects literal commands and gives literal responses, both written as for bytes().
class ScriptedApduCard : public ApduCard {
 public:
  void add(std::string_view command, std::string_view response);
  void add(Data command, Data response);

  // Empty when every command came as expected, and no other. Starts afresh.
  std::string finish();

 private:
  Data respond(const Data& command) override;

  std::deque<std::pair<Data, Data>> steps_;
  std::string problem_;
};

}  // namespace qor::test
