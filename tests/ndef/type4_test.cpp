/*
 * These tests drive the library against a simulated Type 4 tag, whose NDEF file holds a two-byte
 * length (NLEN) followed by the message. Most of them set the message, run an operation, and
 * compare the status, the file, or the APDUs sent since the file was selected. The central rule is
 * the order of writes: NLEN goes last, so an operation cut short leaves the old length in force.
 * After each test, TearDown checks that the tag is no longer selected.
 */
#include <gmock/gmock.h>

#include "fixture.hpp"

namespace qor::test {
namespace {

using ::testing::ElementsAre;

class NdefType4 : public NdefTest {
 protected:
  void TearDown() override { EXPECT_FALSE(tag.active) << "the card was left selected"; }

  // The commands since the NDEF file was last selected, each up to its first `size` bytes.
  std::vector<std::string> file_commands(std::size_t size = 16) const {
    std::vector<std::string> commands;
    for (const Data& command : tag.commands) {
      commands.push_back(hex(slice(command, 0, std::min(size, command.size()))));
      if (command[1] == 0xA4) commands.clear();
    }
    return commands;
  }

  Type4Tag tag{1024};
};

TEST_F(NdefType4, ReadsTheCapabilityContainer) {
  ScriptedApduCard card;
  present(card);
  card.add("00 A4 04 00 07 D2760000850101 00", "9000");
  card.add("00 A4 00 0C 02 E103", "9000");
  card.add("00 B0 00 00 02", "0011 9000");
  // The first read fetches only the container's length, the second that many bytes from offset 0.
  // Here that is 17, two more than the 15 of the smallest container, and the extra bytes are
  // accepted.
  card.add("00 B0 00 00 11", "0011 20 0100 00FF 04 06 E104 0200 00 FF 0000 9000");
  uint8_t length = 0, access[2] = {};
  uint16_t fields[4] = {};
  EXPECT_EQ(read_type4_cc(handle, &length, &fields[0], &fields[1], &fields[2], &fields[3],
                          &access[0], &access[1]),
            QOR_OK);
  EXPECT_EQ(card.finish(), "");
  EXPECT_EQ(length, 17);
  // The file ID E1 04 comes back with its first byte low, as 0x04E1, whereas the sizes are read
  // high byte first: 0100 is 256.
  EXPECT_THAT(fields, ElementsAre(256, 255, 0x04E1, 512));
  EXPECT_EQ(hex(access), "00 FF");
  // Unlike the operations on whole messages, this call leaves the card selected.
  EXPECT_TRUE(card.active);
}

TEST_F(NdefType4, RefusesABadCapabilityContainer) {
  present(tag);
  // The first seven differ from a valid container in one field each: length, version, largest
  // read, largest write, TLV tag, file ID and file size. The last two are a container with a bare,
  // impossible length and an empty one. All four operations must refuse them.
  for (const char* file :
       {"000E 20 00F6 00F6 0406 E104 0400 00 00", "000F 30 00F6 00F6 0406 E104 0400 00 00",
        "000F 20 000E 00F6 0406 E104 0400 00 00", "000F 20 00F6 0000 0406 E104 0400 00 00",
        "000F 20 00F6 00F6 0506 E104 0400 00 00", "000F 20 00F6 00F6 0406 E105 0400 00 00",
        "000F 20 00F6 00F6 0406 E104 0004 00 00", "FFFF", ""}) {
    tag.capabilities = bytes(file);
    for (const QOR_STATUS status : {count(), append(sample(1)), erase_last(), format()}) {
      EXPECT_EQ(status, QOR_NDEF_UNSUPPORTED_CARD_TYPE) << file;
    }
  }
}

TEST_F(NdefType4, TheMessageIsReadInPiecesAndWrappedAsATlv) {
  present(tag);
  Data area(QOR_NDEF_AREA_SIZE);
  uint16_t length = 0;
  ASSERT_EQ(read_card_data(handle, 0x13, area.data(), &length, 0), QOR_OK);
  EXPECT_EQ(slice(area, 0, length), bytes("03 00 FE"));
  EXPECT_THAT(file_commands(), ElementsAre("00 B0 00 00 02"));

  // The tag allows reads of 246 bytes (F6), so 500 bytes come as 246 + 246 + 8, from file offsets
  // 2, 248 (00F8) and 494 (01EE). As 500 is above 254, the TLV built around them has the
  // three-byte length.
  tag.set_message(counting(500));
  ASSERT_EQ(read_card_data(handle, tag.type, area.data(), &length, 0), QOR_OK);
  EXPECT_EQ(slice(area, 0, length), bytes("03 FF 01F4") + counting(500) + bytes("FE"));
  EXPECT_THAT(file_commands(),
              ElementsAre("00 B0 00 00 02", "00 B0 00 02 F6", "00 B0 00 F8 F6", "00 B0 01 EE 08"));
}

TEST_F(NdefType4, NlenIsWrittenLast) {
  tag.set_message(bytes("D1 01 01 'Ta'"));
  present(tag);
  // The old message ends at offset 2 + 5 = 7, where the new record of 7 bytes goes. Only then does
  // the first header lose its message end flag, and NLEN becomes 5 + 7 = 12 (0C).
  EXPECT_EQ(append({2, {'t'}, {'i'}, {7}}), QOR_OK);
  EXPECT_THAT(file_commands(),
              ElementsAre("00 B0 00 00 02", "00 B0 00 02 03", "00 D6 00 07 07 5A 01 01 01 74 69 07",
                          "00 D6 00 02 01 91", "00 D6 00 00 02 00 0C"));
  // The one-byte read at 0A fetches the ID length, which the header 5A says is present. The
  // removed record is not cleared, because nothing behind NLEN belongs to the message.
  EXPECT_EQ(erase_last(), QOR_OK);
  EXPECT_THAT(file_commands(),
              ElementsAre("00 B0 00 00 02", "00 B0 00 02 03", "00 B0 00 07 03", "00 B0 00 0A 01",
                          "00 D6 00 02 01 D1", "00 D6 00 00 02 00 05"));
  EXPECT_EQ(erase_last(), QOR_OK);
  EXPECT_THAT(file_commands(),
              ElementsAre("00 B0 00 00 02", "00 B0 00 02 03", "00 D6 00 00 02 00 00"));

  present(tag);
  // On an empty message erase_last() succeeds here, while on a Type 2 tag it reports that no
  // message was found.
  for (const QOR_STATUS status : {erase_last(), erase_all(), format(), append({0})}) {
    EXPECT_EQ(status, QOR_OK);
  }
  EXPECT_FALSE(wrote());
}

// A length answered with fewer bytes than asked is no shorter number: NLEN as 00 would make the
// message empty, and the new record go over the one there.
TEST_F(NdefType4, AFieldAnsweredShortIsAFault) {
  tag.set_message(bytes("D1 01 01 'Ta'"));
  present(tag);
  const Data stored = tag.file;
  for (const char* answer : {"00 9000", "9000"}) {
    SCOPED_TRACE(answer);
    tag.answers = {{bytes("00 B0 00 00 02"), bytes(answer)}};
    for (const QOR_STATUS status : {count(), append(sample("'b'")), erase_last()}) {
      EXPECT_EQ(status, QOR_WRONG_NDEF_CARD_FORMAT);
    }
  }
  // NLEN is whole this time, but the record header comes back with two of its three bytes.
  tag.answers = {{bytes("00 B0 00 02 03"), bytes("D1 01 9000")}};
  EXPECT_EQ(append(sample("'b'")), QOR_WRONG_NDEF_CARD_FORMAT);
  EXPECT_EQ(tag.file, stored);
}

// NLEN is written only once all before it went in, so a refused write leaves the message whole.
TEST_F(NdefType4, ARefusedWriteLeavesNlenAsItWas) {
  const struct {
    const char* message;
    const char* refused;
    bool erases;  // the last record, or else appends one
  } cases[] = {
      {"D1 01 01 'Ta'", "00 D6 00 07 07 5A 01 01 01 74 69 07", false},
      {"D1 01 01 'Ta'", "00 D6 00 02 01 91", false},
      {"91 01 01 'Ta' 51 01 01 'Tb'", "00 D6 00 02 01 D1", true},
  };
  present(tag);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.refused);
    tag.set_message(bytes(row.message));
    // Refuses just the one command of the row, with a status word for a memory failure; the other
    // commands are answered as usual.
    tag.answers = {{bytes(row.refused), sw(0x6581)}};
    EXPECT_EQ(row.erases ? erase_last() : append({2, {'t'}, {'i'}, {7}}), QOR_WRITING_ERROR);
    EXPECT_EQ(tag.message(), bytes(row.message));
  }
}

TEST_F(NdefType4, PiecesFitTheTag) {
  // Writes a record of 7 + 293 = 300 bytes to a fresh tag and returns the data length of each
  // update. The final 2 is NLEN.
  const auto piece_sizes = [&](std::size_t max_write, const char* uid) {
    tag = Type4Tag{1024, max_write};
    tag.uid = bytes(uid);
    present(tag);
    EXPECT_EQ(append(sample(293)), QOR_OK);
    std::vector<int> sizes;
    for (const Data& command : tag.commands) {
      if (command[1] == 0xD6) sizes.push_back(command[4]);
    }
    return sizes;
  };
  EXPECT_THAT(piece_sizes(128, "04 84 00*5"), ElementsAre(128, 128, 44, 2));
  // The length field of a short APDU ends at 255, whatever larger size the tag allows.
  EXPECT_THAT(piece_sizes(1000, "02 83 00*5"), ElementsAre(255, 45, 2));
  // A UID starting with 02 84 brings the pieces down to 58 bytes, although the tag would take 246.
  EXPECT_THAT(piece_sizes(246, "02 84 00*5"), ElementsAre(58, 58, 58, 58, 58, 10, 2));
}

TEST_F(NdefType4, NothingIsWrittenThatCouldNotBeReadBack) {
  tag = Type4Tag{20'000};
  present(tag);
  // A read wraps the message in a TLV that must fit in 10,000 bytes. A payload of 9988 makes 7 +
  // 9988 = 9995, and with 4 bytes of TLV header and a terminator exactly 10,000. One byte more is
  // refused, though the file has room for it.
  EXPECT_EQ(append(sample(9989)), QOR_BUFFER_OVERFLOW);
  EXPECT_EQ(tag.file, Data(20'000));
  EXPECT_EQ(append(sample(9988)), QOR_OK);
  EXPECT_EQ(records(), Records{sample(9988)});

  tag.set_message(counting(9996));
  EXPECT_EQ(count(), QOR_BUFFER_OVERFLOW);
}

TEST_F(NdefType4, LengthsMustAddUp) {
  present(tag);
  // The record claims a payload of 2 bytes but NLEN leaves it 1. Appending behind it or removing
  // it would rest on a wrong record end, so both are refused.
  tag.set_message(bytes("D1 01 02 'Ta'"));
  EXPECT_EQ(append(sample(1)), QOR_WRONG_NDEF_CARD_FORMAT);
  EXPECT_EQ(erase_last(), QOR_WRONG_NDEF_CARD_FORMAT);

  // NLEN is now FF05, far beyond the file of 1024 bytes.
  tag.file[0] = 0xFF;
  EXPECT_EQ(count(), QOR_NDEF_CARD_FORMAT_ERROR);
  EXPECT_EQ(append(sample(1)), QOR_WRONG_NDEF_CARD_FORMAT);

  tag.set_message(counting(100));
  tag.file.resize(50);  // so that it answers 90 00 without data
  EXPECT_EQ(count(), QOR_NDEF_CARD_FORMAT_ERROR);

  tag.set_message(bytes("AA BB"));  // too short for a record, so as good as empty
  EXPECT_EQ(append(sample("'a'")), QOR_OK);
  EXPECT_EQ(tag.message(), bytes("D1 01 01 'Ta'"));
}

TEST_F(NdefType4, TheOneMessageTakesAnyNumber) {
  present(tag);
  EXPECT_EQ(append(sample("'a'"), 2), QOR_OK);
  EXPECT_EQ(append(sample("'b'"), 0), QOR_OK);
  EXPECT_EQ(tag.message(), bytes("91 01 01 'Ta' 51 01 01 'Tb'"));
  EXPECT_EQ(erase_last(255), QOR_OK);
  EXPECT_EQ(tag.message(), bytes("D1 01 01 'Ta'"));
  EXPECT_EQ(erase_all(0), QOR_OK);
  EXPECT_EQ(tag.message(), Data{});
}

TEST_F(NdefType4, AGenericCardIsNeverCached) {
  tag.type = 0x40;
  present(tag);
  for (const char* payload : {"'a'", "'b'"}) {
    // The message changes without another present(), so a copy kept from the first round would
    // return 'a' again.
    tag.set_message(bytes("D1 01 01 'T'") + bytes(payload));
    EXPECT_EQ(records(), Records{sample(payload)});
  }
}

}  // namespace
}  // namespace qor::test
