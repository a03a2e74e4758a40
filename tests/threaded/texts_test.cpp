#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <qor/description.h>
#include <qor/lowlevel/network.h>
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

// The texts that the library writes afresh for each call; each is asked for with a number that
// changes it where it can. An ended thread's text lasts until `kept` more such threads have ended.
struct Kind {
  const char* name;
  const char* (*ask)(uint32_t);
  size_t kept;
};

const Kind kKinds[] = {
    {"Status", [](uint32_t n) { return QOR_Status2String(0x10000000 + n); }, 255},
    {"SessionStatus", [](uint32_t n) { return QOR_SessionStatus2String(0x10000000 + n); }, 255},
    {"ReaderDescription", [](uint32_t) { return GetReaderDescriptionHnd(nullptr); }, 15},
    {"BroadcastAddress", [](uint32_t) { return get_local_net_addr(); }, 15},
};

class EachText : public ::testing::TestWithParam<Kind> {
 protected:
  const Kind& kind = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Texts, EachText, ::testing::ValuesIn(kKinds),
                         [](const auto& row) { return row.param.name; });

TEST_P(EachText, StaysUntilItsThreadAsksAgainAndOutlivesIt) {
  const char* const mine = kind.ask(1);
  const std::string text = mine;
  std::vector<const char*> others;
  std::thread{[&] {
    for (uint32_t n = 2; n < 300; ++n) others.push_back(kind.ask(n));
  }}.join();
  EXPECT_EQ(mine, text);
  EXPECT_EQ(std::ranges::count(others, mine), 0);
  const std::string last = others.back();  // read after its thread has ended
  EXPECT_EQ(last, kind.ask(299));
}

TEST_P(EachText, BuffersDoNotGrowWithThreads) {
  std::set<const char*> buffers;
  for (uint32_t n = 0; n < 1000; ++n) {
    std::thread{[&] { buffers.insert(kind.ask(n)); }}.join();
  }
  EXPECT_LE(buffers.size(), kind.kept + 16);  // a few for the threads of other tests
}

// A thread-local object whose destructor runs after the thread has handed its texts back.
struct AtTheEnd {
  std::function<void()> ask;
  ~AtTheEnd() {
    if (ask) ask();
  }
};
thread_local AtTheEnd at_the_end;

TEST_P(EachText, ThreadsThatAskAsTheyEndKeepNoBuffers) {
  std::set<const char*> buffers;
  for (uint32_t n = 0; n < 1000; ++n) {
    const char* last = nullptr;
    std::thread{[&, n] {
      at_the_end.ask = [&, n] {
        buffers.insert(last = kind.ask(n));
      };  // made before the first text
      buffers.insert(kind.ask(n));
    }}.join();
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last, kind.ask(n));
  }
  EXPECT_LE(buffers.size(), kind.kept + 16);
}

}  // namespace
}  // namespace qor::test
