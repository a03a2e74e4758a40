// One command on a pseudo-terminal, against a bare loop with the same pauses and the same bytes.
#include <ctime>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <qor/qor.h>

#include "support/firmware.hpp"
#include "support/server.hpp"

namespace {

using namespace qor::test;
using namespace std::chrono_literals;

// With a delay, the reader takes that long to answer.
struct SlowReader {
  explicit SlowReader(std::chrono::milliseconds delay) {
    // The server is already running when this body starts, so the hook is put in place under the
    // firmware's lock.
    const auto held = firmware.lock();
    firmware.intercept = [delay](const Call& call) {
      if (call.code == 0x10) std::this_thread::sleep_for(delay);
      return false;
    };
  }

  // Declared ahead of `server`, which is built from it: members are constructed in this order and
  // destroyed in the reverse one.
  Firmware firmware;
  Server server{firmware, Server::Link::Pty};
};

// Processor time of the calling thread alone, so neither its sleeps nor the work of other threads
// count.
double thread_seconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void through_library(benchmark::State& state, std::chrono::milliseconds delay) {
  const SlowReader reader{delay};
  ReaderOpenEx(1, reader.server.port_name(), 0, kNoReset);
  const double busy_before = thread_seconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    uint32_t type = 0;
    if (GetReaderType(&type) != QOR_OK) return state.SkipWithError("no answer");
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // Busy time as a share of wall time: 3 ms of work in 300 ms gives 1. A thread that spun while it
  // waited would come near 100.
  state.counters["processor_percent"] = 100 * (thread_seconds() - busy_before) / elapsed.count();
  ReaderClose();
}

void bare_loop(benchmark::State& state, std::chrono::milliseconds delay) {
  const SlowReader reader{delay};
  const int fd = open(reader.server.port_name(), O_RDWR | O_NOCTTY);
  const Data intro = bytes("55 10 AA 00 00 00 F6");
  for (auto _ : state) {
    // The three sleeps put a floor of 15 ms under each iteration. The flush between them drops
    // both unread input and unsent output.
    std::this_thread::sleep_for(5ms);
    tcflush(fd, TCIOFLUSH);
    std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(5ms);
    uint8_t answer[12];
    ssize_t count = write(fd, intro.data(), intro.size());
    // A read may return part of the answer, say 7 bytes and then 5, so they are gathered until all
    // 12 are in. `count` starts as the result of the write, so a failed write skips the loop and
    // is reported below like a failed read.
    for (size_t done = 0; count > 0 && done < sizeof answer; done += count) {
      count = read(fd, answer + done, sizeof answer - done);
    }
    if (count <= 0) return state.SkipWithError("no answer");
  }
  close(fd);
}

BENCHMARK_CAPTURE(through_library, , 0ms)->Name("one command on a pty/qor")->UseRealTime();
BENCHMARK_CAPTURE(bare_loop, , 0ms)->Name("one command on a pty/baseline")->UseRealTime();
BENCHMARK_CAPTURE(through_library, , 300ms)
    ->Name("waiting 300 ms for an answer/qor")
    ->UseRealTime();
BENCHMARK_CAPTURE(bare_loop, , 300ms)->Name("waiting 300 ms for an answer/baseline")->UseRealTime();

}  // namespace
