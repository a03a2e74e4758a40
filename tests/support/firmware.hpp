// A reader with state. It knows who it is and which card it sees; card models and tests teach it
// the other commands.
#pragma once

#include <map>

#include "support/device.hpp"

namespace qor::test {

class Firmware;

struct Call {
  std::uint8_t code;
  std::uint8_t length;  // byte 3 of the intro
  std::uint8_t par0;
  std::uint8_t par1;
  Data block;  // without its checksum
};

class Card {
 public:
  virtual ~Card() = default;

  // Registers the commands that this card answers, when it enters the field.
  virtual void install(Firmware&) {}

  std::uint8_t type = 0x08;
  Data uid = {0x04, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
  std::uint8_t sak = 0x00;
  std::uint16_t atqa = 0x0044;
};

class Firmware : public Device {
 public:
  using Handler = std::function<void(const Call&)>;

  Firmware();

  // Called once the command's block, if it has one, has been acknowledged and received.
  void on(std::uint8_t code, Handler handler);
  // Called right after the intro, for commands that go their own way from there.
  void on_intro(std::uint8_t code, Handler handler);

  // For handlers:
  void answer(const Call& call, DataView data = {}, std::uint8_t val0 = 0, std::uint8_t val1 = 0);
  void refuse(std::uint8_t error);
  void acknowledge(const Call& call);
  // Sends the bytes and their checksum.
  void send_sealed(DataView data);
  // Hands the host's next `count` bytes to `next`.
  void expect(std::size_t count, std::function<void(const Data&)> next);
  // The same for a block: `length` counts the checksum, which is checked and taken off.
  void expect_block(std::size_t length, std::function<void(const Data&)> next);

  // The card must outlive its stay. What it installed is refused with "no card" once it has left.
  void present(Card& card);
  void remove_card();

  // Sees each command before its handler, and returns true to have dealt with it: for faults.
  std::function<bool(const Call&)> intercept;
  // Every command so far.
  std::vector<Call> calls;

  std::uint32_t reader_type = 0xD1150021;
  std::uint32_t serial_number = 123456;
  std::string serial_text = "QR123456";
  std::uint8_t firmware_major = 5;
  std::uint8_t firmware_minor = 0;
  bool reports_cards = false;

 private:
  struct Entry {
    Handler handler;
    bool takes_block;
    bool needs_card;
  };

  void on_bytes(DataView data) override;
  void on_reset() override;
  void start(const Data& intro);
  void dispatch(const Call& call);
  void install_identity();
  void install_card_identity();

  std::map<std::uint8_t, Entry> entries_;
  Card* card_ = nullptr;
  bool installing_card_ = false;
  Data input_;
  std::size_t expected_ = 0;
  std::function<void(const Data&)> next_;
};

Data le_bytes(std::uint32_t value, std::size_t width);
std::uint32_t le_value(DataView data);

}  // namespace qor::test
