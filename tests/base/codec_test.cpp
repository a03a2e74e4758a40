#include <gtest/gtest.h>

#include "base/ber.hpp"
#include "base/byte_writer.hpp"
#include "base/file.hpp"
#include "support/data.hpp"
#include "support/descriptors.hpp"

namespace qor::test {
namespace {

TEST(ByteReader, AShortReadFailsWithItsStatusAndConsumesNothing) {
  const Data data = bytes("01 02 03 05 AA");
  ByteReader reader{data, X509_WRONG_DATA};
  EXPECT_EQ(reader.le24(), 0x030201U);
  EXPECT_EQ(code_of(reader.be32()), X509_WRONG_DATA);
  EXPECT_EQ(code_of(reader.counted(1)), X509_WRONG_DATA);
  EXPECT_EQ(code_of(reader.take(SIZE_MAX)), X509_WRONG_DATA);
  EXPECT_EQ(reader.be16(), 0x05AA);
  EXPECT_TRUE(reader.empty());
}

TEST(Ber, ReadsLongTagsAndLengthsAndWritesThemBack) {
  const Data data = bytes("7F 61 82 01 04  5F 1F 81 80 AB*128  04 7E CD*126");
  ber::Reader outer{data, X509_WRONG_DATA};
  auto inner = outer.enter(0x7F61).value();
  EXPECT_FALSE(inner.optional(0x04));
  const auto element = inner.next().value();
  EXPECT_EQ(element.tag, 0x5F1FU);
  EXPECT_EQ(hex(ber::encode(element.tag, element.value)), hex(element.whole));
  EXPECT_EQ(inner.find(0x04).value().value.size(), 126U);
  EXPECT_TRUE(inner.empty() && outer.empty());
}

TEST(Ber, RefusesWhatIsCutOrUnbounded) {
  for (const char* words : {"", "30", "30 02 00", "30 80 00 00", "30 84 FF FF FF FF 00", "1F 80",
                            "30 85 00 00 00 00 01 00", "1F 81 81 81 01 00"}) {
    const Data data = bytes(words);
    EXPECT_EQ(code_of(ber::Reader{data, X509_WRONG_DATA}.next()), X509_WRONG_DATA) << words;
  }
}

TEST(File, EndlessAndFullFilesAreFailures) {
  EXPECT_EQ(code_of(read_file("/dev/zero", 10'000)), QOR_MAX_SIZE_EXCEEDED);
  EXPECT_EQ(code_of(read_file("/", 10)), QOR_FILE_SYSTEM_ERROR);
  EXPECT_EQ(code_of(write_file("/dev/full", bytes("01"))), QOR_FILE_SYSTEM_ERROR);
}

// A host started without its standard streams gives their numbers out first.
TEST(File, NoFileOrFolderTakesTheNumberOfAClosedStandardStream) {
  bool read_is_ours = false;
  bool written_is_ours = false;
  bool folder_is_ours = false;
  {
    const ClosedStreams closed{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    const File read = open_file("/dev/null", Access::Read);
    const File written = open_file("/dev/null", Access::Write);
    const Folder folder = open_folder("/");
    read_is_ours = read && is_private(fileno(read.get()));
    written_is_ours = written && is_private(fileno(written.get()));
    folder_is_ours = folder && is_private(dirfd(folder.get()));
  }
  EXPECT_TRUE(read_is_ours);
  EXPECT_TRUE(written_is_ours);
  EXPECT_TRUE(folder_is_ours);
}

}  // namespace
}  // namespace qor::test
