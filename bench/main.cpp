// Benchmarks come in pairs named "GOAL/qor" and "GOAL/baseline". Both run here, interleaved, and
// each goal is reported as the ratio of their median times: below 1, libqor is the faster.
// Counters that the "qor" side sets are printed beside the ratio.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Gathers results as they come and prints them only at the end, because with interleaving the two
// sides of a goal can finish far apart.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  // Returning false here would stop the run before the first benchmark.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // This part of the name lacks the suffixes that the framework adds for threads or real time,
      // so it still ends in the side.
      const std::string& name = run.run_name.function_name;
      if (run.error_occurred) {
        std::printf("%s failed: %s\n", name.c_str(), run.error_message.c_str());
        failed_ = true;
      } else if (run.aggregate_name == "median") {
        // The last slash divides goal from side, so a goal may itself contain slashes. Without any
        // slash the whole name serves as both, and Finalize() passes over it.
        const auto slash = name.rfind('/');
        goals_[name.substr(0, slash)].emplace(name.substr(slash + 1), run);
      }
    }
  }

  void Finalize() override {
    for (const auto& [goal, sides] : goals_) {
      // One side may be absent, for instance after a failure or when a filter chose only the
      // other.
      if (!sides.contains("qor") || !sides.contains("baseline")) continue;
      const double ours = microseconds(sides.at("qor"));
      const double baseline = microseconds(sides.at("baseline"));
      std::printf("%-44s %7.3fx  (%.2f us against %.2f us)", goal.c_str(), ours / baseline, ours,
                  baseline);
      for (const auto& [name, counter] : sides.at("qor").counters) {
        std::printf("  %s=%.4g", name.c_str(), counter.value);
      }
      std::printf("\n");
    }
  }

  bool failed() const { return failed_; }

 private:
  static double microseconds(const Run& run) {
    // The adjusted time is for one iteration, in the run's own unit, and the multiplier is the
    // number of such units in a second: 2500 ns / 1e9 * 1e6 is 2.5 us.
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
  }

  std::map<std::string, std::map<std::string, Run>> goals_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.2",
                            "--benchmark_enable_random_interleaving=true"};
  // The defaults come before the user's arguments because the last setting of a flag wins. The
  // vector only points into `defaults`, which therefore has to stay in scope.
  std::vector<char*> arguments{argv[0]};
  for (auto& flag : defaults) arguments.push_back(flag.data());
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);

  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed() ? 1 : 0;
}
