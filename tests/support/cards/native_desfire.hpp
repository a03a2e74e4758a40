// A DESFire EV1 card behind the reader's I-block channel. It starts as it leaves the factory, with
// a DES master key of zeros. It checks all cryptography, but of the access rights only that there
// is a session.
#pragma once

#include <optional>

#include "support/cards/card_cipher.hpp"
#include "support/firmware.hpp"

namespace qor::test {

class NativeDesfire : public Card {
 public:
  struct Key {
    Data value = Data(16);  // a DES key twice over, or 24 bytes for 3K3DES
    bool aes = false;
    std::uint8_t aes_version = 0;
  };

  struct File {
    std::uint8_t comm_mode;
    Data contents;
  };

  struct Application {
    std::vector<Key> keys{1};
    std::map<std::uint8_t, File> files;
  };

  NativeDesfire() { type = 0x29; }
  void install(Firmware& firmware) override;

  Key& master_key() { return applications[0].keys[0]; }

  std::map<std::uint32_t, Application> applications{{0, {}}};
  std::uint8_t configuration = 0;
  // Whether GetCardUID pads with 0x80 and then zeros, rather than with zeros only.
  bool uid_padding_marked = false;
  // Sees each answer, status byte first, on its way out: for faults.
  std::function<void(Data&)> tamper;

  // What the host has done:
  bool channel_started = false;
  std::vector<Data> frames;

 private:
  struct Session {
    CardCipher cipher;
    bool legacy;
    std::uint8_t key_no;
    Data iv = {};
  };

  Data respond(const Data& frame);
  Data execute(const Data& command);
  Data challenge(const Data& command);
  Data change_key(const Data& command);
  Data write(const Data& command);
  Data plain_command(const Data& command);

  Session& session();
  Key& key(std::uint8_t number);
  Data decipher(const Data& command, std::size_t clear);
  Data crc(const Data& header, const Data& data);
  Data sealed_data(const Data& command, std::size_t clear, std::size_t size);
  Data success(const Data& data = {});

  std::uint32_t selected_ = 0;
  std::optional<Session> session_;
  std::function<Data(const Data&)> on_additional_frame_;
};

}  // namespace qor::test
