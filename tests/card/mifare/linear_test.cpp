// Chunks and streams.
#include <qor/mifare_linear.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

using Linear = ScriptTest;

TEST_F(Linear, AReadAsksForEachChunkAndNamesTheRest) {
  Data data(400);
  uint16_t count = 0;
  // A request holds the offset, the chunk size and the bytes still wanted, low byte first: 400 =
  // 0190, then 216 = 00D8, then 32. The A1 answer means the reader is still working, so the call
  // waits for the next one without asking again.
  run({{CALL(LinearRead(data.data(), 0, 400, &count, 0x60, 0)),
        asks("14", "00 00 B8 00 90 01") + "< A1 14 85 00 00 00 ck" + answers("14", "11*184") +
            asks("14", "B8 00 B8 00 D8 00") + answers("14", "22*184") +
            asks("14", "70 01 20 00 20 00") + answers("14", "33*32")}});
  EXPECT_EQ(data, bytes("11*184 22*184 33*32"));
  EXPECT_EQ(count, 400);
}

TEST_F(Linear, TheKeyShortensTheChunksOfAWrite) {
  const Data data = bytes("11*168 22*168 33*64"), key(16, 0xEE);
  uint16_t count = 0;
  // The 16 key bytes take room from the 184, leaving 168 = A8 for data. The offsets move on by
  // that size: 0, 168, 336.
  run({{CALL(LinearWrite_PK(data.data(), 0, 400, &count, 0x80, key.data())),
        asks("15 80", "00 00 A8 00 EE*16 11*168") + "< A1 15 85 00 00 00 ck" + answers("15") +
            asks("15 80", "A8 00 A8 00 EE*16 22*168") + answers("15") +
            asks("15 80", "50 01 40 00 EE*16 33*64") + answers("15")}});
  EXPECT_EQ(count, 400);
}

TEST_F(Linear, NothingIsStillOneCommandAndARefusedModeNone) {
  uint16_t counts[4] = {9, 9, 9, 9};
  // Length 0 still sends one command and never needs a buffer. The read is answered with a lone
  // checksum byte. Mode 62 is refused before sending, and the counts are zeroed in every case.
  run({
      {CALL(LinearRead(nullptr, 5, 0, &counts[0], 0x60, 0)),
       asks("14", "05 00 00 00 00 00") + "< DE 14 ED 01 00 00 ck 07"},
      {CALL(LinearWrite(nullptr, 5, 0, &counts[1], 0x60, 0)),
       asks("15", "05 00 00 00") + answers("15")},
      {CALL(LinearRead(nullptr, 5, 0, &counts[2], 0x62, 0)), "", QOR_PARAMETERS_ERROR},
      {CALL(LinearWrite(nullptr, 5, 0, &counts[3], 0x62, 0)), "", QOR_PARAMETERS_ERROR},
  });
  for (const uint16_t count : counts) EXPECT_EQ(count, 0);
}

TEST_F(Linear, OnlyBytesThatCameAreCounted) {
  std::string flood;
  // 14 * 255 = 3570 bytes, more than the 189 asked for and more than a whole 4K card holds.
  for (int i = 0; i < 14; ++i) flood += "00 FF 22*255 ";
  const std::string stream = refuses("B9");
  const struct {
    std::string second_answer;
    QOR_STATUS status;
    size_t delivered;
  } cases[] = {
      {stream + "00 10 22*16 00 00 00 AD 22*173 DD", QOR_OK, 189},
      {stream + "00 C0 22*192 DD", QOR_OK, 189},
      {stream + "00 10 22*16 DD", QOR_READING_ERROR, 16},
      {stream + "DD", QOR_READING_ERROR, 0},
      {stream + "00 BD 22*189 CC", QOR_READING_ERROR, 0},
      {stream + "00 10 22*16 0E", QOR_AUTH_ERROR, 0},
      {stream + "00 10 22*15", QOR_READING_ERROR, 0},
      {stream + "00 10 22*16", QOR_READING_ERROR, 0},
      {stream + flood + "DD", QOR_BUFFER_OVERFLOW, 0},
      {stream + "00*8000 DD", QOR_BUFFER_OVERFLOW, 0},
      {answers("14", "22*183"), QOR_COMMUNICATION_ERROR, 0},
      {answers("14", "22*189"), QOR_COMMUNICATION_ERROR, 0},
  };
  // After a normal first chunk of 184 bytes, the reader answers the second request with B9 and
  // goes over to a stream. Its pieces are 00, a length and the bytes, and DD ends it. Empty pieces
  // are allowed and surplus bytes dropped, but a stream that ends early delivers only what came.
  // Without a proper DD nothing of it counts.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.second_answer.substr(0, 70));
    script.add(asks("14", "00 00 B8 00 75 01") + answers("14", "11*184") +
               asks("14", "B8 00 B8 00 BD 00") + row.second_answer);
    Data data(184 + 189);
    uint16_t count = 0;
    EXPECT_EQ(LinearRead(data.data(), 0, 184 + 189, &count, 0x60, 0), row.status);
    EXPECT_EQ(count, 184 + row.delivered);
    // Bytes that are not counted must not show up in the buffer either.
    EXPECT_EQ(data, Data(184, 0x11) + Data(row.delivered, 0x22) + Data(189 - row.delivered));
    EXPECT_EQ(script.finish(), "");
  }
}

}  // namespace
}  // namespace qor::test
