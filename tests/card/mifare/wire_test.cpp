// The bytes of every MIFARE command, in every key variant.
#include <qor/lowlevel/mifare_exchange.h>
#include <qor/qor.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

constexpr const char* kKey6 = "A0 A1 A2 A3 A4 A5";
constexpr const char* kKey16 = "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF";
constexpr const char* kBlock = "10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F";
// The last ten bytes of each 16-byte AES key. The first six sit where a six-byte key would, and
// these follow at the end of the data.
constexpr const char* kAesTails = "C6 C7 C8 C9 CA CB CC CD CE CF D6 D7 D8 D9 DA DB DC DD DE DF";

// An exchange, but for what the key variant decides: the parameters and the key bytes.
struct Wire {
  std::string code;
  std::string field;
  std::string tail = {};
  std::string answer = {};

  // Every answer carries 05 in its intro. The value reads report it as the address and the format
  // calls as the number of sectors.
  std::string operator()(const std::string& parameters, const std::string& key = "") const {
    return asks(code + " " + parameters, field + " " + key + " " + tail) +
           answers(code + " 05", answer);
  }
};

class MifareWire : public ScriptTest {
 protected:
  const Data key = bytes(kKey16), block = bytes(kBlock);
  const Data new_a = counting(16, 0xC0), new_b = counting(16, 0xD0);
  uint8_t out[16] = {};
};

// Runs a command through the variants that have no SAM key. The first parameter combines the
// variant and the key type: 00 for a reader key, 20 for AKM1, 40 for AKM2, plus 1 for key B. PK
// sends the mode itself and only the first six bytes of the longer key. Mode 62 must be refused
// with nothing sent.
#define WITHOUT_SAM(name, wire, ...)                                           \
  run({{CALL(name(__VA_ARGS__, 0x61, 7)), wire("01 07")},                      \
       {CALL(name##_AKM1M(handle, __VA_ARGS__, 0x60)), wire("20 00")},         \
       {CALL(name##_AKM2Hnd(handle, __VA_ARGS__, 0x61)), wire("41 00")},       \
       {CALL(name##_PK(__VA_ARGS__, 0x60, key.data())), wire("60 00", kKey6)}, \
       {CALL(name(__VA_ARGS__, 0x62, 7)), "", QOR_PARAMETERS_ERROR}})

// Adds the SAM variant, which sends 10 for key A and the key index. Commands without that variant
// use WITHOUT_SAM directly.
#define EVERY_VARIANT(name, wire, ...)  \
  WITHOUT_SAM(name, wire, __VA_ARGS__); \
  run({{CALL(name##SamKey(__VA_ARGS__, 0x60, 9)), wire("10 09")}})

TEST_F(MifareWire, EachVariantCodesEachAuthMode) {
  const Wire read{"16", "04 00 00 00", "", kBlock};
  struct Row {
    uint8_t mode;
    const char *reader, *sam, *akm1, *akm2, *given, *key;
  };
  // Modes 80 and 81 add 2 and 3 to the base of the variant, and 02 is coded like 80. The SAM
  // variant knows only 10 for mode 60 and 11 for the rest. A given key keeps its mode, which
  // decides between 6 and 16 key bytes.
  for (const Row& row : {Row{0x60, "00 03", "10 03", "20", "40", "60", kKey6},
                         Row{0x61, "01 03", "11 03", "21", "41", "61", kKey6},
                         Row{0x80, "02 03", "11 03", "22", "42", "80", kKey16},
                         Row{0x81, "03 03", "11 03", "23", "43", "81", kKey16},
                         Row{0x02, "02 03", "11 03", "22", "42", "02", kKey6}}) {
    // Holds just the bytes that the mode calls for, so reading 16 bytes of a six-byte key would
    // run past its end.
    const Data exact_key = bytes(row.key);
    run({
        {CALL(BlockRead(out, 4, row.mode, 3)), read(row.reader)},
        {CALL(BlockReadSamKey(out, 4, row.mode, 3)), read(row.sam)},
        {CALL(BlockRead_AKM1(out, 4, row.mode)), read(row.akm1)},
        {CALL(BlockRead_AKM2(out, 4, row.mode)), read(row.akm2)},
        {CALL(BlockRead_PK(out, 4, row.mode, exact_key.data())), read(row.given, row.key)},
    });
  }
  run({
      {CALL(BlockReadSamKey(out, 4, 0x05, 3)), "", QOR_PARAMETERS_ERROR},
      {CALL(BlockRead_AKM1(out, 4, 0x00)), "", QOR_PARAMETERS_ERROR},
      {CALL(BlockRead_PK(out, 4, 0x82, key.data())), "", QOR_PARAMETERS_ERROR},
      {CALL(BlockRead_PK(out, 4, 0x60, nullptr)), "", QOR_PARAMETERS_ERROR},
  });
}

TEST(MifareAuthMode, FiveAreAccepted) {
  // Trying all 256 values shows that no other mode slips through. The counter is wider than a byte
  // so that the loop can end after FF.
  Data accepted;
  for (unsigned mode = 0; mode <= 0xFF; ++mode) {
    if (TestAuthMode(static_cast<uint8_t>(mode))) accepted.push_back(static_cast<uint8_t>(mode));
  }
  EXPECT_EQ(hex(accepted), "02 60 61 80 81");
}

TEST_F(MifareWire, Blocks) {
  // The calls take the sector before the block, but the request has the block first: sector 5,
  // block 3 is sent as 03 05.
  const Wire read{"16", "09 00 00 00", "", kBlock}, read_in{"18", "03 05 00 00", "", kBlock};
  const Wire write{"17", "09 00 00 00", kBlock}, write_in{"19", "02 05 00 00", kBlock};
  EVERY_VARIANT(BlockRead, read, out, 9);
  EVERY_VARIANT(BlockInSectorRead, read_in, out, 5, 3);
  EVERY_VARIANT(BlockWrite, write, block.data(), 9);
  EVERY_VARIANT(BlockInSectorWrite, write_in, block.data(), 5, 2);
  // The AKM calls take the base as their last argument and add the key type to it: mode 81 with 40
  // gives 43, and mode 80 with 40 gives 42.
  run({
      {CALL(BlockInSectorReadSamkeyM(handle, out, 5, 3, 0x61, 1)), read_in("11 01")},
      {CALL(BlockInSectorWriteSamkeyM(handle, block.data(), 5, 2, 0x61, 1)), write_in("11 01")},
      {CALL(CommonBlockRead_AKM(handle, out, 9, 0x81, 0x40)), read("43")},
      {CALL(CommonBlockInSectorRead_AKM(handle, out, 5, 3, 0x60, 0x20)), read_in("20")},
      {CALL(CommonBlockWrite_AKM(handle, block.data(), 9, 0x61, 0x20)), write("21")},
      {CALL(CommonBlockInSectorWrite_AKM(handle, block.data(), 5, 2, 0x80, 0x40)), write_in("42")},
  });
  EXPECT_EQ(hex(out), kBlock);
}

TEST_F(MifareWire, Values) {
  int32_t value = 0;
  uint8_t address = 0;
  // FEFFFFFF is -2, low byte first. The address is not part of this data but comes from the intro.
  const Wire read{"1D", "08 00 00 00", "", "FE FF FF FF"};
  const Wire read_in{"1F", "01 02 00 00", "", "FE FF FF FF"};
  // A write puts the address byte, 5, last in the four-byte field and sends the value after it.
  // Reads, increments and decrements leave that byte zero.
  const Wire write{"1E", "08 00 00 05", "FF FF FF FF"},
      write_in{"20", "01 02 00 05", "04 03 02 01"};
  const Wire add{"21", "08 00 00 00", "0A 00 00 00"}, add_in{"23", "01 02 00 00", "0A 00 00 00"};
  const Wire take{"22", "08 00 00 00", "00 01 00 00"}, take_in{"24", "01 02 00 00", "00 01 00 00"};
  EVERY_VARIANT(ValueBlockRead, read, &value, &address, 8);
  EVERY_VARIANT(ValueBlockInSectorRead, read_in, &value, &address, 2, 1);
  EVERY_VARIANT(ValueBlockWrite, write, -1, 5, 8);
  EVERY_VARIANT(ValueBlockInSectorWrite, write_in, 0x01020304, 5, 2, 1);
  EVERY_VARIANT(ValueBlockIncrement, add, 10, 8);
  EVERY_VARIANT(ValueBlockInSectorIncrement, add_in, 10, 2, 1);
  EVERY_VARIANT(ValueBlockDecrement, take, 256, 8);
  EVERY_VARIANT(ValueBlockInSectorDecrement, take_in, 256, 2, 1);
  // An AES mode makes the PK calls send all 16 key bytes between the field and the value.
  run({
      {CALL(ValueBlockRead_PK(&value, &address, 8, 0x80, key.data())), read("80", kKey16)},
      {CALL(ValueBlockInSectorWrite_PK(0x01020304, 5, 2, 1, 0x81, key.data())),
       write_in("81", kKey16)},
  });
  EXPECT_EQ(value, -2);
  EXPECT_EQ(address, 5);
}

TEST_F(MifareWire, LinearArea) {
  uint16_t count = 0;
  // Offset 0102 and length 16 go low byte first. A read repeats the length after the key as the
  // number of bytes still wanted, which a write does not do.
  const Wire read{"14", "02 01 10 00", "10 00", kBlock}, raw{"45", "02 01 10 00", "10 00", kBlock};
  const Wire write{"15", "02 01 10 00", kBlock};
  EVERY_VARIANT(LinearRead, read, out, 0x0102, 16, &count);
  WITHOUT_SAM(LinRowRead, raw, out, 0x0102, 16, &count);
  EVERY_VARIANT(LinearWrite, write, block.data(), 0x0102, 16, &count);
  run({
      {CALL(LinRowRead_AKM2(out, 0x0102, 16, &count, 0x80)), raw("42")},
      {CALL(LinRowRead_PK(out, 0x0102, 16, &count, 0x81, key.data())), raw("81", kKey16)},
      {CALL(LinearRead_PK(out, 0x0102, 16, &count, 0x80, key.data())), read("80", kKey16)},
  });
  EXPECT_EQ(hex(out), kBlock);
}

TEST_F(MifareWire, TrailersSplitAesKeysWhereTheVariantHasThem) {
  // The field ends with the addressing mode 1 and the byte 69. The data is key A, the four access
  // conditions 0, 4, 6 and 3 as plain numbers, and key B.
  const Wire plain{"1A", "04 00 01 69", "C0 C1 C2 C3 C4 C5 00 04 06 03 D0 D1 D2 D3 D4 D5"};
  const Wire aes{"1A", plain.field, plain.tail + " " + kAesTails};
  // The raw form sends the 16 trailer bytes as they are and has zero where the other form has 69.
  const Wire raw{"2F", "04 00 01 00", kBlock};
#define TRAILER 1, 4, new_a.data(), 0, 4, 6, 3, 0x69, new_b.data()
  EVERY_VARIANT(SectorTrailerWrite, plain, TRAILER);
  WITHOUT_SAM(SectorTrailerWriteUnsafe, raw, 1, 4, block.data());
  // For reader keys and both AKM variants, modes 80, 81 and 02 append the AES tails. PK does so
  // for 80 and 81 but not for 02, and the SAM variant not even for 81. The raw form has no tails
  // in any mode.
  run({
      {CALL(SectorTrailerWrite(TRAILER, 0x80, 1)), aes("02 01")},
      {CALL(SectorTrailerWrite(TRAILER, 0x02, 1)), aes("02 01")},
      {CALL(SectorTrailerWrite_AKM1(TRAILER, 0x02)), aes("22")},
      {CALL(SectorTrailerWrite_AKM2(TRAILER, 0x81)), aes("43")},
      {CALL(SectorTrailerWriteSamKey(TRAILER, 0x81, 1)), plain("11 01")},
      {CALL(SectorTrailerWrite_PK(TRAILER, 0x02, key.data())), plain("02", kKey6)},
      {CALL(SectorTrailerWrite_PK(TRAILER, 0x81, key.data())), aes("81", kKey16)},
      {CALL(CommonSectorTrailerWrite_AKM(handle, TRAILER, 0x80, 0x20)), aes("22")},
      {CALL(CommonSectorTrailerWriteUnsafe_AKM(handle, 1, 4, block.data(), 0x80, 0x40)), raw("42")},
      {CALL(SectorTrailerWriteUnsafe_PK(1, 4, block.data(), 0x81, key.data())), raw("81", kKey16)},
  });
}

TEST_F(MifareWire, FormatReportsItsSectorsWhereTheReaderCountsThem) {
  uint8_t sectors = 0;
  // The same layout as for a trailer, but with two access conditions in the field: 4 for the data
  // blocks and 3 for the trailers.
  const Wire plain{"25", "04 03 00 69", "C0 C1 C2 C3 C4 C5 D0 D1 D2 D3 D4 D5"};
  const Wire aes{"25", plain.field, plain.tail + " " + kAesTails};
#define FORMAT new_a.data(), 4, 3, 0x69, new_b.data(), &sectors
  WITHOUT_SAM(LinearFormatCard, plain, FORMAT);
  run({
      {CALL(LinearFormatCard(FORMAT, 0x81, 1)), aes("03 01")},
      {CALL(LinearFormatCard_PK(FORMAT, 0x02, key.data())), plain("02", kKey6)},
      {CALL(LinearFormatCard_PK(FORMAT, 0x80, key.data())), aes("80", kKey16)},
      {CALL(CommonLinearFormatCard_AKM(handle, FORMAT, 0x02, 0x40)), aes("42")},
  });
  EXPECT_EQ(sectors, 5);

  // A refused format can still have done some sectors. The reader's count, 07, is passed on for 0E
  // and 04, but 08 must report 0 whatever the frame says.
  for (const auto& [error, reported] : {std::pair{"0E", 7}, {"08", 0}, {"04", 7}}) {
    // The count sits in the fifth byte of the error frame, where the intro of a good answer
    // starts.
    script.add(asks("25", plain.field + " " + plain.tail) + "< EC " + error + " CE 00 07 00 ck");
    EXPECT_EQ(LinearFormatCard(FORMAT, 0x60, 0), bytes(error)[0]);
    EXPECT_EQ(sectors, reported);
  }
}

TEST_F(MifareWire, OnlyAGoodAnswerOrTheWarningDeliversData) {
  const std::string read = asks("16", "04 00 00 00");
  // A block must be 16 bytes exactly and end in the right checksum, which the 00 in the third
  // answer is not. Code 73 is a warning only if data comes with it; alone it is a communication
  // error.
  run({
      {CALL(BlockRead(out, 4, 0x60, 0)), read + answers("16", "77*15"), QOR_COMMUNICATION_ERROR},
      {CALL(BlockRead(out, 4, 0x60, 0)), read + answers("16", "77*17"), QOR_COMMUNICATION_ERROR},
      {CALL(BlockRead(out, 4, 0x60, 0)), read + "< DE 16 ED 11 00 00 ck 77*16 00",
       QOR_COMMUNICATION_ERROR},
      {CALL(BlockRead(out, 4, 0x60, 0)), read + refuses("0E"), QOR_AUTH_ERROR},
      {CALL(BlockRead(out, 4, 0x60, 0)), read + refuses("73"), QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(copy(out), Data(16));

  int32_t value = 0;
  uint8_t address = 0x55;
  // The warning frame announces 11 = 17 bytes, the block and a checksum, and its data is delivered
  // although the status is not OK.
  run({
      {CALL(BlockRead(out, 4, 0x60, 0)), read + "< EC 73 CE 11 00 00 ck 77*16 ck",
       QOR_VALUE_BLOCK_ADDR_INVALID},
      {CALL(ValueBlockRead(&value, &address, 4, 0x60, 0)),
       asks("1D", "04 00 00 00") + "< EC 73 CE 05 09 00 ck 2A 00 00 00 ck",
       QOR_VALUE_BLOCK_ADDR_INVALID},
  });
  EXPECT_EQ(copy(out), Data(16, 0x77));
  EXPECT_EQ(value, 42);
  // With the warning the value is delivered but the address is not: 09 in the frame must not
  // replace 55.
  EXPECT_EQ(address, 0x55);
}

TEST_F(MifareWire, AWriteWaitsOutAWorkingReader) {
  // Both A1 answers are read and skipped, and the request is sent only once. The status comes from
  // the refusal that follows, so repeating the command is not needed, and would risk a second
  // decrement.
  run({{CALL(ValueBlockDecrement(1, 4, 0x60, 0)),
        asks("22", "04 00 00 00 01 00 00 00") + "< A1 22 85 00 00 00 ck A1 22 85 00 00 00 ck" +
            refuses("74"),
        QOR_VALUE_BLOCK_MANIPULATION_ERROR}});
}

TEST_F(MifareWire, CallersCanBuildTheCommandThemselves) {
  // The buffers that go to CommonBlockRead and CommonBlockWrite cannot be const, as the answer
  // frame is written over the command. The fourth byte is the length of what follows with its
  // checksum: 4 + 1 = 05 for the read, 4 + 16 + 1 = 15 for the write.
  Data read = bytes("55 1D AA 05 01 02 00"), write = bytes("55 17 AA 15 20 00 00");
  // A length of zero leaves no room for the four-byte field, so the call is refused before
  // sending.
  Data no_block = bytes("55 16 AA 00 00 00 00");
  const Data linear = bytes("55 14 AA 0B 60 00 00"), linear_write = bytes("55 15 AA 00 60 00 00");
  // The linear read fills the four leading zeros with the offset and the length, and the key
  // follows them.
  const Data field = bytes("08 00 00 00"), with_key = Data(4) + bytes(kKey6);
  uint16_t count = 0;
  // The order matters: the linear write sends the 01 02 that the first read left in out. Its 11
  // stands for 4 field bytes, 6 key bytes and a checksum. With 189 the key alone takes up the 184
  // bytes of a chunk, so no data would fit and the call is refused.
  run({
      {CALL(CommonBlockRead(handle, out, read.data(), field.data(), 5)),
       Wire{"1D", "08 00 00 00", "", "01 02 03 04"}("01 02")},
      {CALL(CommonBlockWrite(handle, block.data(), write.data(), field.data(), 16)),
       Wire{"17", "08 00 00 00", kBlock}("20")},
      {CALL(CommonLinearRead(handle, out + 4, 9, 2, &count, linear.data(), with_key.data())),
       Wire{"14", "09 00 02 00", "02 00", "05 06"}("60", kKey6)},
      {CALL(CommonLinearWrite(handle, out, 9, 2, &count, linear_write.data(), 11, key.data())),
       Wire{"15", "09 00 02 00", "01 02"}("60", kKey6)},
      {CALL(CommonBlockRead(handle, out, no_block.data(), field.data(), 17)), "",
       QOR_PARAMETERS_ERROR},
      {CALL(CommonLinearWrite(handle, out, 9, 2, &count, linear_write.data(), 189,
                              Data(184).data())),
       "", QOR_PARAMETERS_ERROR},
  });
  EXPECT_EQ(copy(out), bytes("01 02 03 04 05 06 00*10"));
  // Each buffer now holds the seven bytes of the answer's frame: the read announces four data
  // bytes and a checksum, the write none.
  EXPECT_EQ(read, bytes("DE 1D ED 05 05 00 ck"));
  EXPECT_EQ(write, bytes("DE 17 ED 00 05 00 ck"));
}

}  // namespace
}  // namespace qor::test
