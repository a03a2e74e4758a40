// What the tests of the DESFire wire formats share.
#pragma once

#include <qor/qor.h>

#include "support/fixtures.hpp"

namespace qor::test {

// The top byte never travels.
inline constexpr uint32_t kAid = 0xFF123456;
inline constexpr uint16_t kUntouched = 0x7777;

// The bytes of DesfireTest::key, and the starts of frames.
inline const std::string kKey8 = " A0A1A2A3A4A5A6A7 ";
inline const std::string kKey16 = kKey8 + "A8A9AAABACADAEAF ";
inline const std::string kTail = " B0B1B2B3B4B5B6B7 ";
inline const std::string kGiven = "00 00" + kKey16;
inline const std::string kSlot = "01 09 00*16 ";
inline const std::string kSam = "02 09 00*16 ";
inline const std::string kNoKey = "00 00 00*16 ";
// From a general form: source 1 and slot 9, and yet the bytes.
inline const std::string kGeneral = "01 09" + kKey16;

// Reports: CARD_OPERATION_OK, and DESFIRE_CARD_PERMISSION_DENIED. Each took 0x0102.
inline const std::string kDone = "B9 0B 02 01 ";
inline const std::string kDenied = "9D 0C 02 01 ";

class DesfireTest : public ScriptTest {
 protected:
  // A short exchange that succeeds.
  static std::string done(std::string_view request, const std::string& block,
                          const std::string& data = "") {
    return asks(request, block) + answers(request.substr(0, 2), kDone + data);
  }

  // As run(), and each call must leave this in `card_status`.
  void run_expecting(uint16_t verdict, std::initializer_list<WireCase> cases) {
    for (const WireCase& row : cases) {
      card = time = kUntouched;
      run({row});
      EXPECT_EQ(card, verdict) << row.name;
      EXPECT_EQ(time, verdict == kUntouched ? kUntouched : 0x0102) << row.name;
    }
  }

  void succeed(std::initializer_list<WireCase> cases) { run_expecting(CARD_OPERATION_OK, cases); }

  // Each is exactly as long as its type, so that the sanitizer sees a read past its end.
  const Data key8_ = counting(8, 0xA0), key16_ = counting(16, 0xA0), key24_ = counting(24, 0xA0);
  const uint8_t* const key8 = key8_.data();
  const uint8_t* const key = key16_.data();
  const uint8_t* const key24 = key24_.data();

  uint16_t card = kUntouched;
  uint16_t time = kUntouched;
};

}  // namespace qor::test

#define REPORT &card, &time
