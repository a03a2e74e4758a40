// Whether readers on their own threads hold each other up, and whether long use leaves anything.
#include <list>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <qor/qor.h>

#include "base/clock.hpp"
#include "support/bridge.hpp"
#include "support/descriptors.hpp"
#include "support/firmware.hpp"
#include "support/server.hpp"

namespace {

using namespace qor::test;

struct Station {
  explicit Station(Server::Link link = Server::Link::Pty) : server{firmware, link} {}
  ~Station() { Qor_Hnd_Destroy(handle); }

  bool open() {
    return ReaderOpenExHnd(handle, 1, server.port_name(), server.port_interface(), kNoReset) ==
           QOR_OK;
  }

  bool ask() {
    uint32_t type = 0;
    return GetReaderTypeM(handle, &type) == QOR_OK;
  }

  Firmware firmware;
  Server server;
  QOR_HANDLE* handle = Qor_Hnd_Create();
};

// The time is that of 40 commands on each reader, so 32 readers at 30 times the rate is 1.067.
void readers_side_by_side(benchmark::State& state, size_t count) {
  std::list<Station> stations(count);
  std::atomic<bool> failed{false};
  for (Station& station : stations) failed = failed || !station.open();
  for (auto _ : state) {
    std::vector<std::jthread> threads;
    for (Station& station : stations) {
      threads.emplace_back([&] {
        for (int i = 0; i < 40; ++i) {
          if (!station.ask()) failed = true;
        }
      });
    }
  }
  if (failed) state.SkipWithError("no answer");
}

// Each cycle is on the next kind of link. Whatever piles up shows in the counters, and in the time
// of a cycle against that of a short run.
void cycles(benchmark::State& state) {
  using enum Server::Link;
  Station stations[] = {Station{Pty}, Station{Udp}, Station{Tcp}};
  Firmware behind_bridge;
  Bridge bridge{behind_bridge};
  size_t round = 0;
  const auto cycle = [&] {
    const bool on_bridge = ++round % 4 == 3;
    Station& station = stations[on_bridge ? 0 : round % 4];
    const bool opened = on_bridge
                            ? ReaderOpenExHnd(station.handle, 1, "FT000001", 0, nullptr) == QOR_OK
                            : station.open();
    const bool worked = opened && station.ask() && ReaderCloseM(station.handle) == QOR_OK;
    // The virtual readers' records are not the library's memory.
    const auto held = station.firmware.lock();
    station.firmware.calls.clear();
    behind_bridge.calls.clear();
    bridge.rts_levels.clear();
    return worked;
  };

  qor::skip_pauses(true);
  for (int i = 0; i < 8; ++i) cycle();
  const auto descriptors = static_cast<double>(open_descriptors());
  const auto heap = static_cast<double>(mallinfo2().uordblks);
  for (auto _ : state) {
    if (!cycle()) state.SkipWithError("a cycle failed");
  }
  const double heap_growth = static_cast<double>(mallinfo2().uordblks) - heap;
  state.counters["descriptors_gained"] = static_cast<double>(open_descriptors()) - descriptors;
  state.counters["heap_bytes_gained"] = heap_growth;
  qor::skip_pauses(false);
}

BENCHMARK_CAPTURE(readers_side_by_side, , 32)->Name("32 readers against one/qor")->UseRealTime();
BENCHMARK_CAPTURE(readers_side_by_side, , 1)
    ->Name("32 readers against one/baseline")
    ->UseRealTime();
BENCHMARK(cycles)
    ->Name("a cycle of 10,000 against one of 100/qor")
    ->Iterations(10'000)
    ->Repetitions(2);
BENCHMARK(cycles)->Name("a cycle of 10,000 against one of 100/baseline")->Iterations(100);

}  // namespace
