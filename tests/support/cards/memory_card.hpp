// A card whose memory the reader reaches with the block and linear commands. This class plays the
// reader's part; a subclass has the card's layout and its rules.
#pragma once

#include "support/firmware.hpp"

namespace qor::test {

// Thrown by anything that serves a command, to end it with an error intro.
struct Refusal {
  std::uint8_t error;
  std::uint8_t val0 = 0;
};

class MemoryCard : public Card {
 public:
  void install(Firmware& firmware) override;

  // The linear area as it is in `memory`, whatever the keys.
  Data linear(std::size_t address, std::size_t size) const;
  void set_linear(std::size_t address, DataView data);

  Data memory;
  std::size_t linear_size = 0;
  // Whether a linear read of more than one chunk is answered with a stream.
  bool streams = false;
  // By index. The automatic key modes take the first of the reader's.
  std::vector<Data> reader_keys{32, Data(6, 0xFF)};
  std::vector<Data> sam_keys{128, Data(6, 0xFF)};

 protected:
  static constexpr Refusal kReadingError{0x03};
  static constexpr Refusal kWritingError{0x04};
  static constexpr Refusal kAddressExceeded{0x06};
  static constexpr Refusal kAuthError{0x0E};

  // A command, taken apart.
  struct Access {
    Call call;
    Data field;  // the four address bytes
    bool key_b;
    Data key;
    Data payload;
  };
  using Operation = std::function<void(const Access&)>;

  void serve(Firmware& firmware, std::uint8_t code, Operation operation);
  // The same for the two codes of a command on one block; `operation` gets the block's number.
  void serve_block(Firmware& firmware, std::uint8_t absolute, std::uint8_t in_sector,
                   const std::function<void(const Access&, std::size_t)>& operation);
  void store(std::size_t offset, DataView data);

  virtual std::size_t block_number(std::size_t sector, std::size_t block) const = 0;
  virtual Data read_block(const Access& access, std::size_t block) = 0;
  virtual void write_block(const Access& access, std::size_t block) = 0;
  // Where a linear address lies in `memory`.
  virtual std::size_t offset_of(std::size_t address) const = 0;
  // Throws unless the byte at that offset may be read or written.
  virtual void authorize(const Access&, std::size_t /*offset*/, bool /*writing*/) const {}

 private:
  Access take_apart(const Call& call) const;
  void authorize_linear(const Access& access, std::size_t size, bool writing) const;
  void read_linear(Firmware& firmware, const Access& access) const;
};

}  // namespace qor::test
