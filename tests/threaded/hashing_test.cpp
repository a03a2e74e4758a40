/*
 * Hashes messages on several threads at once and compares the digests with those of the openssl
 * tool. The main thread prepares all messages and expected digests before it starts the workers,
 * which then only read them and share one atomic count of mismatches.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <qor/crypto.h>

#include "support/outputs.hpp"
#include "support/scratch.hpp"

namespace qor::test {
namespace {

// A name's position is the algorithm number passed to VXGetHash(), so the order must follow the
// library's numbering, with a name for each number below QOR_HASH_NONE.
constexpr const char* kHashOptions[] = {"sha1",   "sha256",     "sha384",    "sha512",
                                        "sha224", "sha512-224", "sha512-256"};

// Each thread hashes its own message in every algorithm in turn, so that a state that two of them
// shared would show in a digest, or to ThreadSanitizer.
TEST(OneShotHashes, KeepNothingThatThreadsShare) {
  constexpr int kThreads = 4;
  initCryptoSubsys();
  const Scratch scratch;
  std::vector<Data> messages;
  std::vector<std::vector<Data>> expected(kThreads);
  for (int thread = 0; thread < kThreads; ++thread) {
    messages.push_back(counting(64 + thread, static_cast<uint8_t>(thread)));
    // The file name is reused, so a message's digests are taken before the next is written.
    const std::string file = scratch.write("message", messages.back());
    for (const char* option : kHashOptions) {
      expected[thread].push_back(
          scratch.openssl(std::string{"dgst -binary -"} + option + " " + file));
    }
  }

  std::atomic<int> wrong = 0;
  {
    // Leaving this block joins the threads, so the count is final when it is read.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        const Data& message = messages[thread];
        for (int round = 0; round < 100; ++round) {
          for (uint32_t algorithm = 0; algorithm < QOR_HASH_NONE; ++algorithm) {
            Data digest(expected[thread][algorithm].size());
            if (VXGetHash(algorithm, message.data(), size_of(message), digest.data(),
                          size_of(digest)) != QOR_OK ||
                digest != expected[thread][algorithm]) {
              ++wrong;
            }
          }
        }
      });
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace qor::test
