// Plays the reader. It can say anything at all, but mostly frames its nonsense well: plain random
// bytes would never get past the first checksum.
#pragma once

#include "choices.hpp"
#include "support/device.hpp"

namespace qor::fuzz {

class HostileReader : public test::Device {
 public:
  explicit HostileReader(Choices& choices) : choices_(choices) {}

  // For when the host waits and nothing is on its way.
  void speak();

 private:
  void on_bytes(test::DataView data) override;
  void send_intro(std::uint8_t head, std::uint8_t code, std::uint8_t trailer, std::size_t length);
  void respond(const test::Data& data);
  void send_sealed(const test::Data& data);

  Choices& choices_;
  std::uint8_t command_ = 0;
  std::uint8_t block_due_ = 0;
};

}  // namespace qor::fuzz
