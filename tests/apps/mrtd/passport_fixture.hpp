// The passport of specimen/ on the virtual reader.
#pragma once

#include <qor/crypto.h>
#include <qor/travel_document.h>

#include "support/cards/passport.hpp"
#include "support/fixtures.hpp"

namespace qor::test {

inline const std::filesystem::path kSpecimen = QOR_TESTS_DIR "/apps/mrtd/specimen";

inline Data specimen(const std::string& name) { return Passport::load(kSpecimen / name); }

// Takes over a text that the library allocated.
inline std::string take_text(char* text) {
  std::string taken = text ? text : "(null)";
  VXFree(text);
  return taken;
}

// DG2 with one facial record.
inline Data face_group(const Data& image, const std::string& type = "00",
                       uint8_t feature_points = 0, const std::string& block_tag = "5F") {
  // Data{n} is one byte of value n, while Data(14) is fourteen zero bytes. Each feature point adds
  // 8 bytes, so two of them move the image 16 bytes further on.
  const Data record = bytes("'FAC' 00 '010' 00 00*6 00*5") + Data{feature_points} + Data(14) +
                      Data(8 * size_t{feature_points}, 0xEE) + bytes("01 " + type + " 00*10") +
                      image;
  // tlv writes a one-byte tag, so the first byte of a two-byte tag such as 5F2E or 7F60 is put in
  // front by hand.
  const Data block = bytes("A1 04 87 02 01 01 " + block_tag) + tlv(0x2E, record);
  const Data instances = bytes("02 01 01 7F") + tlv(0x60, block);
  return tlv(0x75, bytes("7F") + tlv(0x61, instances));
}

// The 7s are neither true nor false, so a flag that the library leaves unset can be told apart.
struct Validation {
  QOR_STATUS status;
  uint8_t integrity = 7;
  uint8_t root = 7;
  std::string report;
};

// Filled by Desk::authenticate and then passed to every protected read; the counter goes by
// pointer because it advances with the messages.
struct Channel {
  uint8_t ks_enc[16] = {};
  uint8_t ks_mac[16] = {};
  uint64_t ssc = 0;
};

// A desk with a reader and a passport on it. Only `handle` leads there.
struct Desk : Channel {
  Desk() {
    initCryptoSubsys();
    firmware.present(passport);
    Rig::drop_default_reader();
  }

  QOR_STATUS authenticate() {
    const auto* key = reinterpret_cast<const uint8_t*>(passport.mrz_information.c_str());
    return MRTDAppSelectAndAuthenticateBacM(handle, key, ks_enc, ks_mac, &ssc);
  }

  // Leaves the contents in `file`.
  QOR_STATUS read(uint16_t id) {
    // Starting from a non-null pointer shows that a failed read sets it to null itself.
    uint8_t unset = 0;
    uint8_t* contents = &unset;
    uint32_t length = 0;
    const QOR_STATUS status =
        MRTDFileReadBacToHeapM(handle, sw(id).data(), &contents, &length, ks_enc, ks_mac, &ssc);
    EXPECT_EQ(contents == nullptr, status != QOR_OK);
    file = contents ? copy({contents, length}) : Data{};
    VXFree(contents);
    return status;
  }

  Validation validate(uint32_t verbosity = 3, const char* separator = nullptr) {
    Validation result{};
    char* report = nullptr;
    result.status = MRTDValidateHnd(handle, csca.c_str(), &report, separator, verbosity, ks_enc,
                                    ks_mac, &ssc, &result.integrity, &result.root);
    result.report = take_text(report);
    return result;
  }

  Passport passport{kSpecimen / "chip"};
  Firmware firmware;
  // The order of these members matters: rig is built on firmware, and handle is taken from rig.
  Rig rig{firmware};
  QOR_HANDLE* const handle = rig.handle;
  std::string csca = kSpecimen / "csca";
  Data file;
};

}  // namespace qor::test
