/*
 * Checks that no heap buffer is released while it still holds a password or key. The program's
 * operator delete is wrapped, so each buffer is scanned before it goes back, and a hit raises a
 * counter. A device that acknowledges everything lets the API calls run to their end, after which
 * the counter must still be 0.
 */
#include <cstring>

#include <gtest/gtest.h>
#include <malloc.h>

#include <qor/qor.h>

#include "support/rig.hpp"

namespace {

// The same four characters eight times, so any run of seven bytes contains the four that are
// searched for, even if only part of the secret was copied.
constexpr uint8_t kSecret[33] = "Z9q#Z9q#Z9q#Z9q#Z9q#Z9q#Z9q#Z9q#";
int released_with_secret = 0;

}  // namespace

extern "C" void __real__ZdlPv(void* buffer);

extern "C" void __wrap__ZdlPv(void* buffer) {
  // Scans the whole usable block, which can be larger than what was asked for, and not just the
  // part in use.
  if (buffer && memmem(buffer, malloc_usable_size(buffer), kSecret, 4)) ++released_with_secret;
  __real__ZdlPv(buffer);
}

extern "C" void __wrap__ZdlPvm(void* buffer, size_t) { __wrap__ZdlPv(buffer); }

namespace qor::test {
namespace {

// Acknowledges an intro and confirms its block. Unlike the other devices, it keeps no copy.
class Forgetful : public Device {
  void on_bytes(DataView data) override {
    // Only an intro carries the code. It is kept for the second answer, since the block that
    // follows has none.
    if (!awaits_block_) code_ = data[1];
    const Data intro =
        awaits_block_ ? Data{0xDE, code_, 0xED, 0, 0, 0} : Data{0xAC, code_, 0xCA, data[3], 0, 0};
    awaits_block_ = !awaits_block_;
    send(intro + Data{frame_checksum(intro)});
  }

  bool awaits_block_ = false;
  uint8_t code_ = 0;
};

TEST(Wiping, NoReleasedBufferHoldsAPasswordOrKey) {
  Forgetful device;
  const Rig rig{device};
  // Each way in which a key or a password travels: alone, beside other fields, under either chip.
  const QOR_STATUS statuses[] = {
      ReaderKeyWrite(kSecret, 0),
      ReaderKeysLock(kSecret),
      ReaderKeysUnlock(kSecret),
      ChangeReaderPassword(kSecret, kSecret),
      ChangeReaderJobId(kSecret, kSecret),
      SetReaderTime(kSecret, kSecret),
      ReaderEepromWrite(kSecret, 0, 4, kSecret),
      EE_Lock(kSecret, 1),
      EE_Password_Change(kSecret, kSecret),
      WriteSamUnlockKey(0, 0, kSecret),
      EspChangeReaderPassword(kSecret, kSecret),
      EspSetReaderTime(kSecret, kSecret),
      EspReaderEepromWrite(kSecret, 0, 4, kSecret),
      SetATECC608ECCPrivateKey(0, kSecret, 0, kSecret, kSecret),
      SetATECC608ECCPrivateKeyUnencrypted(0, kSecret, 0, kSecret, kSecret),
      icode_write_password_PK(1, kSecret, kSecret),
      icode_protect_page_PK(kSecret, kSecret, 0, 1, 1, 1, 1),
      icode_lock_block_PK(kSecret, kSecret, 0),
  };
  // A call that failed early might not have handled the secret at all, and the zero below would
  // then prove nothing.
  for (size_t i = 0; i < std::size(statuses); ++i) EXPECT_EQ(statuses[i], QOR_OK) << "call " << i;
  EXPECT_EQ(released_with_secret, 0);

  // A plain vector is caught.
  EXPECT_EQ(hex(copy(kSecret)).substr(0, 2), "5A");
  EXPECT_EQ(released_with_secret, 1);
}

}  // namespace
}  // namespace qor::test
