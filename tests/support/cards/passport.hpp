// The chip of a travel document: basic access control, secure messaging and transparent files, as
// in ICAO 9303 parts 10 and 11.
#pragma once

#include <filesystem>
#include <set>

#include "support/cards/apdu_card.hpp"

namespace qor::test {

class Passport : public ApduCard {
 public:
  static constexpr std::uint16_t kCom = 0x011E;
  static constexpr std::uint16_t kSod = 0x011D;
  static constexpr std::uint16_t dg(int number) {
    return static_cast<std::uint16_t>(0x100 + number);
  }

  static Data load(const std::filesystem::path& path);
  // A BER element with a one-byte tag.

  // From com.der, sod.der and the dgN.der that the folder has.
  explicit Passport(const std::filesystem::path& folder);

  std::string mrz_information = "L898902C<300080623406234";
  std::map<std::uint16_t, Data> files;
  std::set<std::uint16_t> locked = {dg(3)};  // behind extended access control

  // For a chip that cheats. It may change the plain text of its authentication answer, its files
  // as they are selected, and the bytes of a READ BINARY before they are protected.
  std::function<void(Data&)> on_proof;
  std::function<void(std::uint16_t)> on_select;
  std::function<void(Data&)> on_read;
  // For someone between chip and reader: sees each response as it leaves.
  std::function<void(const CommandApdu&, Data&)> on_response;

  // What the host has done:
  std::vector<std::uint16_t> selections;
  std::vector<std::pair<std::size_t, std::size_t>> reads;  // offset and count

 private:
  struct Keys {
    static Keys from_seed(const Data& seed);
    Data encryption;
    Data mac;
  };

  Data respond(const Data& command) override;
  void restart() override;
  Data respond_in_clear(const CommandApdu& command);
  Data authenticate(const Data& proof);
  Data respond_protected(const CommandApdu& command);
  std::optional<CommandApdu> unwrap(const CommandApdu& command);
  Data wrap(const Data& response, bool odd_instruction);
  Data next_mac(const Data& message);
  Data select(const Data& id);
  Data read_binary(const CommandApdu& command);

  bool application_selected_ = false;
  Data challenge_;
  std::optional<Keys> session_;
  Data ssc_;
  std::optional<std::uint16_t> current_;
};

}  // namespace qor::test
