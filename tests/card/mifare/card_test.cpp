// Whole tasks against the card models.
#include <qor/qor.h>

#include "support/cards/mifare_classic.hpp"
#include "support/cards/type2_tag.hpp"
#include "support/fixtures.hpp"

namespace qor::test {
namespace {

constexpr uint8_t kA = QOR_MIFARE_KEY_A, kB = QOR_MIFARE_KEY_B;
constexpr uint8_t kFactoryKey[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint8_t kNewA[6] = {1, 2, 3, 4, 5, 6}, kNewB[6] = {7, 8, 9, 10, 11, 12};
// Sector 0 gives 2 blocks, sectors 1 to 31 give 3 each and sectors 32 to 39 give 15 each: 32 + 31
// * 48 + 8 * 240 = 3440 bytes.
constexpr uint16_t kLinearSize = 3440;

class Classic : public FirmwareTest {
 protected:
  Classic() { firmware.present(card); }
  // Changes both keys but keeps the factory access bits, so a call with the factory key fails to
  // authenticate in this sector.
  void lock(size_t sector) { card.set_trailer(sector, bytes("11*6 FF 07 80 69 22*6")); }

  MifareClassic card = MifareClassic::classic_4k();
};

TEST_F(Classic, ANewTrailerDecidesWhoReadsAndWhoWrites) {
  // Condition 4 lets either key read a data block but only key B write it; condition 3 on the
  // trailer leaves changes to key B.
  ASSERT_EQ(SectorTrailerWrite_PK(1, 33, kNewA, 4, 4, 4, 3, 0xC1, kNewB, kA, kFactoryKey), QOR_OK);
  // Sector 33 starts at 128 + 16 = 144 and its trailer is the last of 16 blocks, 159. Bytes 78 77
  // 88 hold the access bits, each stored plain and inverted.
  EXPECT_EQ(card.block(159), bytes("010203040506 78 77 88 C1 0708090A0B0C"));

  const Data data = counting(16, 1);
  Data read(16);
  // The three writes tell the errors apart: the old key fails to authenticate, the new key A
  // authenticates but may not write, and key B succeeds.
  EXPECT_EQ(BlockInSectorWrite_PK(data.data(), 33, 14, kB, kFactoryKey), QOR_AUTH_ERROR);
  EXPECT_EQ(BlockInSectorWrite_PK(data.data(), 33, 14, kA, kNewA), QOR_WRITING_ERROR);
  EXPECT_EQ(BlockInSectorWrite_PK(data.data(), 33, 14, kB, kNewB), QOR_OK);
  // BlockRead sends only a key index, so the new key A must first be in the reader. Block 158 is
  // block 14 of sector 33.
  card.reader_keys[5] = copy(kNewA);
  EXPECT_EQ(BlockRead(read.data(), 158, kA, 5), QOR_OK);
  EXPECT_EQ(read, data);

  const Data factory = bytes("FF*6 FF 07 80 69 FF*6");
  EXPECT_EQ(SectorTrailerWriteUnsafe_PK(1, 33, factory.data(), kB, kNewB), QOR_OK);
  EXPECT_EQ(card.trailer(33), factory);
}

TEST_F(Classic, AValueGoesUpAndBelowZero) {
  int32_t value = 0;
  uint8_t address = 0;
  // A factory block does not have the value format yet, so it has to be written as a value first.
  EXPECT_EQ(ValueBlockRead(&value, &address, 9, kA, 0), QOR_VALUE_BLOCK_INVALID);
  EXPECT_EQ(ValueBlockWrite(100, 0x11, 9, kA, 0), QOR_OK);
  // Block 1 of sector 2 is block 9, so all these calls change one value: 100 + 20 - 123 = -3.
  EXPECT_EQ(ValueBlockInSectorIncrement_AKM1(20, 2, 1, kA), QOR_OK);
  EXPECT_EQ(ValueBlockDecrementSamKey(123, 9, kA, 1), QOR_OK);
  EXPECT_EQ(ValueBlockInSectorRead_PK(&value, &address, 2, 1, kA, kFactoryKey), QOR_OK);
  EXPECT_EQ(value, -3);
  EXPECT_EQ(address, 0x11);
  // The value is stored plain, inverted and plain again, then the address twice as a plain and
  // inverted pair.
  EXPECT_EQ(card.block(9), bytes("FDFFFFFF 02000000 FDFFFFFF 11 EE 11 EE"));
}

TEST_F(Classic, TheWholeLinearAreaComesBackInChunksOrAsAStream) {
  const Data data = counting(kLinearSize);
  uint16_t count = 0;
  ASSERT_EQ(LinearWrite_PK(data.data(), 0, kLinearSize, &count, kA, kFactoryKey), QOR_OK);
  EXPECT_EQ(count, kLinearSize);
  // The linear area skips block 0 and the trailers: block 4 follows the 32 bytes of sector 0, and
  // block 128 comes after 32 + 31 * 48 = 1520 bytes.
  EXPECT_EQ(card.block(4), slice(data, 32, 16));
  EXPECT_EQ(card.block(128), slice(data, 1520, 16));
  EXPECT_EQ(card.block(254), slice(data, kLinearSize - 16, 16));

  for (const bool streams : {false, true}) {
    card.streams = streams;
    firmware.calls.clear();
    Data read(kLinearSize);
    EXPECT_EQ(LinearRead(read.data(), 0, kLinearSize, &count, kA, 0), QOR_OK);
    EXPECT_EQ(count, kLinearSize);
    EXPECT_EQ(read, data);
    // Chunks hold up to 184 bytes, so 3440 bytes take 19 calls. A stream delivers them all in one.
    EXPECT_EQ(firmware.calls.size(), streams ? 1U : 19U);
  }
}

TEST_F(Classic, AFailureHalfWayReportsWhatWasDone) {
  lock(10);  // linear 464 to 511, in the third chunk
  const Data data = counting(600, 1);
  Data read(600);
  uint16_t written = 0, returned = 0;
  EXPECT_EQ(LinearWrite(data.data(), 0, 600, &written, kA, 0), QOR_AUTH_ERROR);
  EXPECT_EQ(LinearRead(read.data(), 0, 600, &returned, kA, 0), QOR_AUTH_ERROR);
  // Only whole chunks count: the third one, from 368 to 551, runs into the locked sector, so the
  // count stays at 2 * 184.
  EXPECT_EQ(written, 368);
  EXPECT_EQ(returned, 368);
  EXPECT_EQ(read, slice(data, 0, 368) + Data(232));

  uint8_t sectors = 0;
  EXPECT_EQ(LinearFormatCard(kNewA, 0, 3, 0x40, kNewB, &sectors, kA, 0), QOR_AUTH_ERROR);
  // Sectors 0 to 9 are formatted before the locked sector 10 stops the call.
  EXPECT_EQ(sectors, 10);
  EXPECT_EQ(card.trailer(9), bytes("010203040506 7F 07 88 40 0708090A0B0C"));
}

TEST_F(Classic, TheBalanceChoosesBetweenItsCopies) {
  // Equal copies give their value, copies one apart give the lower, and others give the higher.
  // The last row shows that the extreme values must not upset the comparison.
  const int32_t cases[][3] = {
      {7, 7, 7},       {100, 101, 100}, {101, 100, 100},
      {100, 102, 102}, {3, -5, 3},      {INT32_MAX, INT32_MIN, INT32_MAX},
  };
  for (const auto& [first, second, expected] : cases) {
    // The copies are blocks 61 and 62, and each carries the number of the other as its address.
    ASSERT_EQ(ValueBlockWrite(first, 62, 61, kA, 0), QOR_OK);
    ASSERT_EQ(ValueBlockWrite(second, 61, 62, kA, 0), QOR_OK);
    int32_t credit = 0;
    EXPECT_EQ(BalanceGet(kA, kFactoryKey, &credit), QOR_OK);
    EXPECT_EQ(credit, expected) << first << " and " << second;
  }
}

using Balance = ScriptTest;

TEST_F(Balance, BothCopiesAreAlwaysTried) {
  // Without a default reader, the calls below have only the handle they are given.
  Rig::drop_default_reader();
  const std::string read61 = asks("1D 60", "3D 00 00 00 FF*6");
  const std::string read62 = asks("1D 60", "3E 00 00 00 FF*6");
  const std::string write61 = asks("1E 61", "3D 00 00 3E FF*6 09 00 00 00");
  const std::string write62 = asks("1E 61", "3E 00 00 3D FF*6 09 00 00 00");
  const std::string seven = answers("1D", "07 00 00 00");
  const std::string warned = "< EC 73 CE 05 00 00 ck 63 00 00 00 ck";
  int32_t credits[3] = {};
  // A read takes the copy that came without an error or warning, so the 99 in the warned answer
  // loses to 7. Both blocks are tried even after a failure, and if both fail the error of block 61
  // is returned. A set succeeds only if both writes do.
  run({
      {CALL(BalanceGetM(handle, kA, kFactoryKey, &credits[0])),
       read61 + seven + read62 + refuses("72")},
      {CALL(BalanceGetM(handle, kA, kFactoryKey, &credits[1])), read61 + warned + read62 + seven},
      {CALL(balance_get_creditHnd(handle, kA, kFactoryKey, &credits[2])),
       read61 + refuses("0E") + read62 + refuses("08"), QOR_AUTH_ERROR},
      {CALL(BalanceSetM(handle, kB, kFactoryKey, 9)),
       write61 + answers("1E") + write62 + answers("1E")},
      {CALL(BalanceSetM(handle, kB, kFactoryKey, 9)),
       write61 + refuses("0E") + write62 + refuses("08"), QOR_AUTH_ERROR},
      {CALL(balance_set_creditHnd(handle, kB, kFactoryKey, 9)),
       write61 + answers("1E") + write62 + refuses("08"), QOR_NO_CARD},
  });
  EXPECT_EQ(std::vector(credits, credits + 3), (std::vector{7, 7, 0}));
}

using Type2 = FirmwareTest;

TEST_F(Type2, BlocksArePagesAndTheLinearAreaStartsAtPageFour) {
  Type2Tag tag = Type2Tag::ntag213();
  firmware.present(tag);
  const Data data = counting(16, 1);
  Data read(16);
  uint16_t count = 0;
  // Six bytes fill page 4 and half of page 5, and the rest of page 5 stays zero.
  EXPECT_EQ(LinearWrite_AKM1(data.data(), 0, 6, &count, kA), QOR_OK);
  // A block write to this tag stores only the first four of the 16 bytes, in page 6; the read
  // below covers four pages and shows page 7 untouched.
  EXPECT_EQ(BlockWrite_AKM1(data.data(), 6, kA), QOR_OK);
  EXPECT_EQ(BlockRead_AKM1(read.data(), 4, kA), QOR_OK);
  EXPECT_EQ(read, bytes("01020304 05060000 01020304 00000000"));
  // The user area of this tag has 144 bytes, and 140 + 5 goes one beyond it.
  EXPECT_EQ(LinearRead_AKM1(read.data(), 140, 5, &count, kA), QOR_MAX_ADDRESS_EXCEEDED);
}

}  // namespace
}  // namespace qor::test
