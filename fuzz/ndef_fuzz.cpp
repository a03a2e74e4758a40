// A hostile tag. The input is the kind of card, the size of a record to add, and what the card
// holds. Beyond not crashing: a record that was added reads back, after those that were there.
#include <cstdlib>

#include <qor/ndef_typed.h>

#include "support/cards/mifare_classic.hpp"
#include "support/cards/type2_tag.hpp"
#include "support/cards/type4_tag.hpp"
#include "support/rig.hpp"

namespace {

using namespace qor::test;

constexpr std::uint8_t kMostRecords = 8;

void require(bool condition) {
  if (!condition) std::abort();
}

// The payloads of the first records of a message, each of which also goes through the parser.
std::vector<Data> read_payloads(std::uint8_t message) {
  static std::uint8_t type[QOR_NDEF_NAME_SIZE], id[QOR_NDEF_NAME_SIZE];
  static std::uint8_t buffer[QOR_NDEF_PAYLOAD_SIZE];
  std::vector<Data> payloads;
  std::uint8_t tnf = 0, type_size = 0, id_size = 0;
  std::uint32_t size = 0;
  for (std::uint8_t number = 1; number <= kMostRecords; ++number) {
    if (read_ndef_record(message, number, &tnf, type, &type_size, id, &id_size, buffer, &size))
      break;
    const Data& payload = payloads.emplace_back(buffer, buffer + size);
    ParseNdefMessage(type, type_size, payload.data(), size);
  }
  return payloads;
}

void read_typed() {
  static char first[QOR_NDEF_PAYLOAD_SIZE], second[QOR_NDEF_PAYLOAD_SIZE];
  char authentication[16], encryption[9], address[13];
  ReadNdefRecord_WiFi(first, authentication, encryption, second);
  ReadNdefRecord_BT(address);
  ReadNdefRecord_Email(first, second, second);
  ReadNdefRecord_Text(first);
}

// A Type 4 tag holds one message: writes and erases take any number, and reads find it as first.
void exercise(std::uint8_t message, std::uint8_t read_as, std::uint32_t size) {
  std::uint8_t totals[3], by_message[QOR_NDEF_COUNTS_SIZE];
  get_ndef_record_count(&totals[0], &totals[1], by_message, &totals[2]);
  read_typed();
  const std::vector<Data> before = read_payloads(read_as);

  const Data payload = counting(size);
  const std::uint8_t tnf = 1, type = 'T', type_size = 1, id_size = 0;
  std::uint8_t formatted = 0;
  if (write_ndef_record(message, &tnf, &type, &type_size, nullptr, &id_size, payload.data(), &size,
                        &formatted) == QOR_OK) {
    std::vector<Data> after = before;
    if (after.size() < kMostRecords) after.push_back(payload);
    require(read_payloads(read_as) == after);
    require(erase_last_ndef_record(message) == QOR_OK);
    require(read_payloads(read_as) == before);
  }
  erase_last_ndef_record(message);
  if (erase_all_ndef_records(message) == QOR_OK) require(read_payloads(read_as).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto content = [&](std::size_t room) {
    return DataView{data + 2, std::min(size - 2, room)};
  };
  Firmware firmware;
  const Rig rig{firmware};
  Type2Tag type2 = Type2Tag::ntag216();
  MifareClassic classic = MifareClassic::classic_1k();
  Type4Tag type4{600};

  switch (data[0] % 4) {
    case 0:
    case 1:
      firmware.present(type2);
      require(ndef_card_initialization() == QOR_OK);
      type2.set_linear(0, content(872));
      break;
    case 2:
      firmware.present(classic);
      require(ndef_card_initialization() == QOR_OK);
      classic.set_linear(32, content(720));
      break;
    default:
      firmware.present(type4);
      std::ranges::copy(content(600), type4.file.begin());
  }
  const std::uint8_t message = data[0] & 4 ? 2 : 1;
  exercise(message, data[0] % 4 == 3 ? 1 : message, 2U * data[1]);
  return 0;
}
