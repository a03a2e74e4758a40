/*
 * Checks the file storage calls of a Java Card app: listing, size, read, write and delete, both
 * from memory and by way of host files. Scripted exchanges fix the bytes sent and the status
 * returned, and an empty script means that the call must fail before it reaches the card.
 * Downloads ask for the size first and then for the contents, while uploads announce a size and
 * then send pieces of up to 255 bytes.
 */
#include <qor/javacard_storage.h>

#include "support/apdu_fixture.hpp"
#include "support/scratch.hpp"

namespace qor::test {
namespace {

class Storage : public ApduTest {
 protected:
  QOR_STATUS upload(const std::string& path) {
    return JCStorageWriteFileFromFileSystem(1, path.c_str());
  }
  QOR_STATUS download(const std::string& path) {
    return JCStorageReadFileToFileSystem(1, path.c_str());
  }

  Scratch scratch;
  uint32_t number = 0;
};

TEST_F(Storage, TheList) {
  const std::string ask = "80 31 00 00 11";
  // One byte longer than the three identifiers the card reports, so the last byte shows whether a
  // call writes too far.
  Data list(4);
  run({
      {CALL(JCStorageGetFilesListSize(&number)), {{ask, "03 00 05 10 9000"}}},
      {CALL(JCStorageListFiles(list.data(), 3)), {{ask, "03 00 05 10 9000"}}},
      {CALL(JCStorageListFiles(list.data(), 4)), {{ask, "03 010203 9000"}}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageListFiles(list.data(), 4)), {{ask, "04 0102 9000"}}, QOR_COMMUNICATION_ERROR},
  });
  EXPECT_EQ(number, 3U);
  // Still the identifiers from the second call: the two failing calls after it left the buffer
  // alone.
  EXPECT_EQ(list, bytes("00 05 10 00"));
  run({{CALL(JCStorageGetFilesListSize(&number)), {{ask, "9000"}}, QOR_COMMUNICATION_ERROR}});
  EXPECT_EQ(number, 0U);
}

TEST_F(Storage, FilesInMemory) {
  run({{CALL(JCStorageGetFileSize(16, &number)), {{"80 32 00 10 02", "012C 9000"}}}});
  EXPECT_EQ(number, 300U);
  // A size reply of one byte instead of two yields zero, not the 300 left over from the call
  // before.
  run({{CALL(JCStorageGetFileSize(16, &number)), {{"80 32 00 10 02", "01 9000"}}}});
  EXPECT_EQ(number, 0U);

  Data file(300);
  // The length asked for is 012E, or 302: the 300 bytes of the file and two more. Uploads announce
  // the same sum, so an empty file is announced as 2.
  const std::string read = "80 33 00 10 00 012E";
  const auto load = [&] { return JCStorageReadFile(16, file.data(), 300); };
  run({
      {CALL(load()), {{read, counted_from(0, 300) + " 9000"}}},
      {CALL(load()), {{read, "EE*299 9000"}}, QOR_PARAMETERS_ERROR},
      {CALL(load()), {{read, "EE*302 9000"}}, QOR_PARAMETERS_ERROR},
      {CALL(load()), {{read, "EE*303 9000"}}, QOR_BUFFER_SIZE_EXCEEDED},
      {CALL(load()), {{read, "6A82"}}, 0xA6A82},
      {CALL(JCStorageWriteFile(2, nullptr, 0)), {{"80 34 80 02 02 0002", "9000"}}},
      {CALL(JCStorageWriteFile(2, file.data(), 300)),
       {{"80 34 80 02 02 012E", "9000"}, {"80 34 00 02 FF " + counted_from(0, 255), "6A84"}},
       0xA6A84},
      {CALL(JCStorageDeleteFile(16)), {{"80 3F 00 10", "9000"}}},
  });
  // The failing reads were answered with EE bytes or an error, so the counting pattern shows that
  // none of them touched the buffer.
  EXPECT_EQ(file, counting(300));
}

TEST_F(Storage, LimitsAreCheckedBeforeAnythingIsSent) {
  // One byte over the limit: 32,766 and the two extra bytes make 8000 hex. Where identifier 17
  // comes with this size, the identifier is reported first.
  Data large(32'767);
  run({
      {CALL(JCStorageGetFileSize(17, &number)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageReadFile(17, large.data(), 1)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageWriteFile(17, large.data(), 32'767)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageDeleteFile(17)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageReadFileToFileSystem(17, "")), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageWriteFileFromFileSystem(17, "")), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageReadFile(0, large.data(), 32'767)), {}, QOR_PARAMETERS_ERROR},
      {CALL(JCStorageWriteFile(0, large.data(), 32'767)), {}, QOR_MAX_SIZE_EXCEEDED},
      {CALL(upload(scratch.write("large", large))), {}, QOR_MAX_SIZE_EXCEEDED},
  });
}

TEST_F(Storage, TheLargestFileGoesToTheCardAndBack) {
  const Data file = counting(32'766);
  card.add("80 34 80 01 02 8000", "9000");
  // 128 full pieces carry 32,640 bytes, which leaves 126 (7E) for the last command.
  for (size_t piece = 0; piece < 128; ++piece) {
    card.add(bytes("80 34 00 01 FF") + slice(file, piece * 255, 255), sw(0x9000));
  }
  card.add(bytes("80 34 00 01 7E") + slice(file, 32'640, 126), sw(0x9000));
  EXPECT_EQ(upload(scratch.write("out", file)), QOR_OK);

  card.add("80 32 00 01 02", "7FFE 9000");
  card.add(bytes("80 33 00 01 00 8000"), file + sw(0x9000));
  ASSERT_EQ(download(scratch.path("back")), QOR_OK);
  EXPECT_EQ(scratch.read("back"), file);
}

TEST_F(Storage, TroubleWithHostFiles) {
  // The downloads that fail on the host still use both exchanges, so the card is read before the
  // target is opened. That order is what keeps the old file whole when the card refuses the read.
  const Dialogue read = {{"80 32 00 01 02", "0001 9000"}, {"80 33 00 01 00 0003", "42 9000"}};
  const std::string old = scratch.write("old", bytes("'old'"));
  run({
      {CALL(upload(scratch.path("missing"))), {}, QOR_FILE_NOT_EXISTS},
      {CALL(upload(scratch.path())), {}, QOR_FILE_SYSTEM_ERROR},
      {CALL(upload(scratch.path(std::string(300, 'x')))), {}, QOR_FILE_SYSTEM_ERROR},
      {CALL(download(scratch.path("missing/file"))), read, QOR_FILE_SYSTEM_PATH_NOT_EXISTS},
      {CALL(download(scratch.path())), read, QOR_FILE_SYSTEM_ERROR},
      {CALL(download("/dev/full")), read, QOR_FILE_SYSTEM_ERROR},
      {CALL(download(old)), {read[0], {read[1].first, "6982"}}, 0xA6982},
  });
  EXPECT_EQ(scratch.read("old"), bytes("'old'"));
}

}  // namespace
}  // namespace qor::test
