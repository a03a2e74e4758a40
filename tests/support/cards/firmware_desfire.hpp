// A DESFire card as the reader's own DESFire commands show it, with applications and standard data
// files, and with the APDUs that read them. It starts as it leaves the factory. It knows keys from
// the caller only, one for each application, and of the access rights only "everyone may read".
#pragma once

#include "support/cards/apdu_card.hpp"

namespace qor::test {

class FirmwareDesfire : public ApduCard {
 public:
  struct File {
    Data contents;
    std::uint32_t rights = 0;
    std::uint32_t iso_id = 0;
  };

  struct Application {
    std::uint8_t key_type;  // 0 AES, 2 DES
    Data key = Data(16);
    Data df_name = {};
    std::map<std::uint8_t, File> files = {};
  };

  FirmwareDesfire() { type = 0x29; }
  void install(Firmware& firmware) override;

  std::map<std::uint32_t, Application> applications{{0, {2}}};
  std::size_t memory = 8192;

 private:
  // Each gives the data after the report, or throws the card's refusal.
  Data change_key(const Call& call);
  Data format(const Call& call);
  Data create_application(const Call& call);
  Data create_file(const Call& call);
  std::span<std::uint8_t> file_range(const Call& call, bool reading);

  void read(Firmware& firmware, const Call& call);
  void write(Firmware& firmware, const Call& call, const Data& so_far);

  Application& application(std::uint32_t aid);
  Application& authenticate(const Call& call, std::uint32_t aid);
  std::size_t free_memory() const;

  Data respond(const Data& command) override;
  Data select(const CommandApdu& command);

  std::uint32_t selected_application_ = 0;
  std::optional<std::uint8_t> selected_file_;
};

}  // namespace qor::test
