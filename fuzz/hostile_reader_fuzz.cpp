// Calls the operations of the export tables, with made-up arguments, on a reader that answers
// whatever the fuzzer likes. Set QOR_FUZZ_NAMES to see which are called.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "caller.hpp"
#include "reader.hpp"
#include "support/rig.hpp"

namespace qor::fuzz {
namespace {

namespace fs = std::filesystem;

// Some operations write files and some print. Both go here.
class Scratch {
 public:
  Scratch() {
    if (!mkdtemp(path_.data()) || !std::freopen((path_ + "/output").c_str(), "w", stdout)) {
      std::abort();
    }
    fs::remove(path_ + "/output");
  }
  ~Scratch() { fs::remove_all(path_); }

  template <class Work>
  void inside(Work work) const {
    const fs::path outside = fs::current_path();
    fs::create_directory(path_ + "/work");
    fs::current_path(path_ + "/work");
    work();
    fs::current_path(outside);
    fs::remove_all(path_ + "/work");
    std::rewind(stdout);
  }

 private:
  std::string path_ = fs::temp_directory_path() / "qor-fuzz-XXXXXX";
};

class Session {
 public:
  explicit Session(test::DataView input) : choices_(input) {
    rig_.bridge.on_idle = [this] { reader_.speak(); };
  }

  void call(const Driver& driver) {
    static const bool verbose = std::getenv("QOR_FUZZ_NAMES") != nullptr;
    if (verbose) std::fprintf(stderr, "%s\n", driver.name);
    try {
      Caller caller{choices_, rig_.handle};
      driver.call(caller);
    } catch (const Unreasonable&) {
      // Not a call that can be made.
    }
  }

  // A few in a row, since some operations build on the state that others leave.
  void call_chosen() {
    const auto& operations = Operation::all();
    for (int calls = 0; calls < 4 && !choices_.used_up(); ++calls) {
      const test::Data pick = choices_.bytes(3);
      const auto& variants = operations[(pick[0] << 8 | pick[1]) % operations.size()]->variants;
      call(variants[pick[2] % variants.size()]);
    }
  }

 private:
  Choices choices_;
  HostileReader reader_{choices_};
  test::Rig rig_{reader_};
};

void run(test::DataView input) {
#ifdef QOR_LIBFUZZER
  Session{input}.call_chosen();
#else
  // The few seeds are a test of their own: each is played against every function.
  for (const Operation* operation : Operation::all()) {
    for (const Driver& driver : operation->variants) Session{input}.call(driver);
  }
#endif
}

}  // namespace
}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const qor::fuzz::Scratch scratch;
  scratch.inside([&] { qor::fuzz::run({data, size}); });
  return 0;
}
