#include "failing_allocation.hpp"

#include <new>

namespace {

// No allocation is counted unless armed; one that is sheltered is not counted either.
thread_local bool armed = false;
thread_local int sheltered = 0;
thread_local int until_failure = 0;

}  // namespace

extern "C" void* __real__Znwm(std::size_t size);

extern "C" void* __wrap__Znwm(std::size_t size) {
  if (armed && sheltered == 0 && until_failure-- == 0) throw std::bad_alloc{};
  return __real__Znwm(size);
}

namespace qor::test {
namespace {

class Shelter {
 public:
  Shelter() { ++sheltered; }
  Shelter(const Shelter&) = delete;
  Shelter& operator=(const Shelter&) = delete;
  ~Shelter() { --sheltered; }
};

}  // namespace

FailingAllocation::FailingAllocation(int index) {
  until_failure = index;
  armed = true;
}

FailingAllocation::~FailingAllocation() { armed = false; }

bool FailingAllocation::failed() const { return until_failure < 0; }

Sheltered::Sheltered(Device& inner) : inner_(inner) {
  inner_.connect([this](DataView data) { send(data); });
}

Sheltered::~Sheltered() { inner_.connect(nullptr); }

void Sheltered::on_bytes(DataView data) {
  const Shelter shelter;
  sent.insert(sent.end(), data.begin(), data.end());
  inner_.receive(data);
}

void Sheltered::on_reset() {
  const Shelter shelter;
  inner_.reset();
}

}  // namespace qor::test
