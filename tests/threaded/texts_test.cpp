#include <cstdio>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <qor/status.h>

namespace qor::test {
namespace {

// Threads that ask for status texts at once each read their own.
TEST(Texts, ThreadsThatAskAtOnceReadTheirOwn) {
  std::vector<std::thread> threads;
  for (uint32_t unnamed = 0x1007; unnamed < 0x100F; ++unnamed) {
    threads.emplace_back([unnamed] {
      char expected[48];
      std::snprintf(expected, sizeof expected, "[0x%X (%u)] Undocumented error", unnamed, unnamed);
      for (int i = 0; i < 16; ++i) {
        EXPECT_STREQ(QOR_Status2String(0x54), "[0x54 (84)] QOR_READER_OPENING_ERROR");
        EXPECT_STREQ(QOR_Status2String(unnamed), expected);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace qor::test
