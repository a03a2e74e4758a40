// The NDEF calls on whole values, against a card model in the virtual reader.
#pragma once

#include <qor/lowlevel/ndef_area.h>
#include <qor/ndef.h>

#include "support/cards/mifare_classic.hpp"
#include "support/cards/type2_tag.hpp"
#include "support/cards/type4_tag.hpp"
#include "support/fixtures.hpp"

namespace qor::test {

struct Record {
  uint8_t tnf = 0;
  Data type, id, payload;

  bool operator==(const Record&) const = default;
};
using Records = std::vector<Record>;

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails. The cast
// makes the TNF print as a number, not as a character.
inline void PrintTo(const Record& record, std::ostream* out) {
  *out << "TNF " << int{record.tnf} << " [" << hex(record.type) << "] [" << hex(record.id) << "] ["
       << hex(record.payload) << "]";
}

// A record of type "T". It takes 4 bytes more than its payload, and 7 more from 256 on.
inline Record sample(std::size_t payload_size) { return {1, {'T'}, {}, counting(payload_size, 1)}; }
inline Record sample(std::string_view payload) { return {1, {'T'}, {}, bytes(payload)}; }

class NdefTest : public FirmwareTest {
 protected:
  // A Type 2 tag whose capability container states its whole user memory.
  void present(Type2Tag& tag, std::string_view area) {
    // The third byte is the size in units of 8 bytes, so 144 bytes give 12 in hex.
    tag.set_pages(3, Data{0xE1, 0x10, static_cast<uint8_t>(tag.linear_size / 8), 0});
    // A tag may be presented again with a shorter area, so what the last one left is cleared
    // first.
    tag.set_linear(0, Data(tag.linear_size));
    tag.set_linear(0, bytes(area));
    present(tag);
  }

  void present(Card& card) {
    firmware.present(card);
    firmware.calls.clear();
    // The library reuses a recent card read, so without this a test could see the card before.
    // Both caches are cleared because some calls take the handle and others do not.
    handle->ndef_cache.valid = _hnd_qor.ndef_cache.valid = 0;
  }

  QOR_STATUS append(const Record& record, uint8_t message = 1) {
    const auto type_size = static_cast<uint8_t>(record.type.size());
    const auto id_size = static_cast<uint8_t>(record.id.size());
    const auto size = static_cast<uint32_t>(record.payload.size());
    return write_ndef_recordM(handle, message, &record.tnf, record.type.data(), &type_size,
                              record.id.data(), &id_size, record.payload.data(), &size, &formatted);
  }

  QOR_STATUS erase_last(uint8_t message = 1) { return erase_last_ndef_recordM(handle, message); }
  QOR_STATUS erase_all(uint8_t message = 1) { return erase_all_ndef_recordsM(handle, message); }
  QOR_STATUS format() { return ndef_card_initializationM(handle); }

  // Into `last_read`.
  QOR_STATUS read(uint8_t message, uint8_t number) {
    // The call is not told how large the buffers are, so each has the largest size it may fill.
    Record record{0, Data(QOR_NDEF_NAME_SIZE), Data(QOR_NDEF_NAME_SIZE),
                  Data(QOR_NDEF_PAYLOAD_SIZE)};
    uint8_t type_size = 0, id_size = 0;
    uint32_t size = 0;
    const QOR_STATUS status =
        read_ndef_recordM(handle, message, number, &record.tnf, record.type.data(), &type_size,
                          record.id.data(), &id_size, record.payload.data(), &size);
    // Replaced after a failed read too, so it is only meaningful when the status is QOR_OK.
    last_read = {record.tnf, slice(record.type, 0, type_size), slice(record.id, 0, id_size),
                 slice(record.payload, 0, size)};
    return status;
  }

  // As many as can be read.
  Records records(uint8_t message = 1) {
    Records found;
    // Record numbers start at 1 and fit in a byte. The limit stops the loop before number 256,
    // which the cast would turn into 0.
    while (found.size() < 255 && read(message, static_cast<uint8_t>(found.size() + 1)) == QOR_OK) {
      found.push_back(last_read);
    }
    return found;
  }

  // Into `counts`: the messages, the records, the empty messages, and the bytes for each message.
  QOR_STATUS count() {
    Data totals(3), by_message(QOR_NDEF_COUNTS_SIZE);
    const QOR_STATUS status =
        get_ndef_record_countM(handle, &totals[0], &totals[1], by_message.data(), &totals[2]);
    // Each message has two bytes in the list, its number and its records. For example, 03 03 01 01
    // 02 02 00 03 01 is three messages, three records and one empty message, with 2, 0 and 1
    // records.
    counts = totals + slice(by_message, 0, 2U * totals[0]);
    return status;
  }

  static bool is_write(const Call& call) {
    // This code carries an APDU, whose second byte is the instruction. D6 is UPDATE BINARY, so
    // selecting and reading do not count as writes.
    if (call.code == 0x90) return call.block[1] == 0xD6;
    return call.code == 0x15 || call.code == 0x17 || call.code == 0x19 || call.code == 0x1A;
  }

  // The linear writes since present(), each as "ADDRESS: BYTES".
  std::vector<std::string> linear_writes() const {
    std::vector<std::string> writes;
    for (const Call& call : firmware.calls) {
      if (call.code != 0x15) continue;
      // The block starts with the address and the size, two bytes each, low byte first. The data
      // is taken from its end, past whatever lies between.
      const std::size_t size = le_value(slice(call.block, 2, 2));
      writes.push_back(std::to_string(le_value(slice(call.block, 0, 2))) + ": " +
                       hex(slice(call.block, call.block.size() - size, size)));
    }
    return writes;
  }

  bool wrote() const { return std::ranges::any_of(firmware.calls, is_write); }

  // A formatted card whose directory then gives these sectors to another application.
  void give_away(MifareClassic& card, const std::vector<std::size_t>& sectors) {
    present(card);
    ASSERT_EQ(format(), QOR_OK);
    for (const std::size_t sector : sectors) {
      // Each sector has a two-byte entry, in the directory at 0 for sectors below 16 and in the
      // one at 752 for the others. Sector 20, for example, has its entry at 752 + 2 * 4 = 760.
      const std::size_t address = sector < 16 ? 0 : 752, size = sector < 16 ? 32 : 48;
      card.set_linear(address + 2 * (sector < 16 ? sector : sector - 16), bytes("01 48"));
      // The first byte of each directory is the CRC of the rest of it, so it must be worked out
      // again after the entry is changed.
      card.set_linear(address, Data{mad_crc(card.linear(address + 1, size - 1))});
    }
    firmware.calls.clear();
  }

  static uint8_t mad_crc(const Data& data) {
    unsigned crc = 0xC7;
    for (const uint8_t byte : data) {
      crc ^= byte;
      // The ninth bit of 0x11D cancels the one shifted out, which keeps the value within a byte:
      // C7 becomes 18E and then 93.
      for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc & 0x80 ? 0x11D : 0);
    }
    return static_cast<uint8_t>(crc);
  }

  // Neither 0 nor 1, so that a call that leaves it alone shows.
  uint8_t formatted = 9;
  Record last_read;
  Data counts;
};

}  // namespace qor::test
