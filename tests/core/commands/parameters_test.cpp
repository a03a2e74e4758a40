#include <qor/parameters.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

class Parameters : public ScriptTest {
 protected:
  // The fields as "lead | eight | a b c d e | value", or the status.
  template <class Getter>
  std::string fields(Getter get, const std::string& steps) {
    Data lead(238, 0xEE);
    uint8_t eight[8] = {}, small[5] = {9, 9, 9, 9, 9};
    uint32_t value = 0;
    script.add(steps);
    const QOR_STATUS status =
        get(lead.data(), eight, small, small + 1, &value, small + 2, small + 3, small + 4);
    if (status != QOR_OK) return "status " + std::to_string(status);
    std::erase(lead, 0xEE);
    return std::to_string(lead.size()) + " | " + hex(eight) + " | " + hex(small) + " | " +
           std::to_string(value);
  }

  const std::string common = " 0102030405060708 0A 0B 01010000 0C 0D ";
  const std::string without_e = " | 01 02 03 04 05 06 07 08 | 0A 0B 0C 0D 00 | 257";
  const std::string with_e = " | 01 02 03 04 05 06 07 08 | 0A 0B 0C 0D 0E | 257";
};

TEST_F(Parameters, TheRecordIsReadFromItsEnd) {
  const auto read = [&](const std::string& record) {
    return fields(GetReaderParameters, asks("F0") + answers("F0", record));
  };
  EXPECT_EQ(read(common), "0" + without_e);
  EXPECT_EQ(read("77*12" + common), "12" + without_e);
  EXPECT_EQ(read("77*12" + common + "0E"), "12" + with_e);
  EXPECT_EQ(read("77*237" + common + "0E"), "237" + with_e);
  EXPECT_EQ(read("77*15"), "status 1");
}

TEST_F(Parameters, ThePn7462RecordIsReadFromItsStart) {
  const auto read = [&](const std::string& record) {
    return fields(GetReaderParametersPN7462, asks("F0 01") + answers("F0", record));
  };
  EXPECT_EQ(read("77*16" + common + "0E 99"), "16" + with_e);
  EXPECT_EQ(read("77*16" + common), "status 1");
}

TEST_F(Parameters, FlashChecks) {
  run({
      {CALL(FastFlashCheck()), asks("F1") + answers("F1")},
      {CALL(DefaultBaudrateFlashCheck()), asks("F1 01 01") + answers("F1 01 01")},
      {CALL(DefaultBaudrateFlashCheck()), asks("F1 01 01") + answers("F1 01 00"),
       QOR_READING_ERROR},
      {CALL(DefaultBaudrateFlashCheck()), asks("F1 01 01") + answers("F1 00 01"),
       QOR_READING_ERROR},
  });
}

}  // namespace
}  // namespace qor::test
