// Makes one of the library's allocations throw std::bad_alloc, as a host short of memory would.
#pragma once

#include "support/device.hpp"

namespace qor::test {

// While it lives, the allocation of this thread with this index, counted from 0, fails. Those of a
// Sheltered device are not counted.
class FailingAllocation {
 public:
  explicit FailingAllocation(int index);
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
  ~FailingAllocation();

  // False while there have been fewer allocations than the index.
  bool failed() const;
};

// Serves `inner`, whose allocations never fail, and keeps what the host sends it.
class Sheltered : public Device {
 public:
  explicit Sheltered(Device& inner);
  Sheltered(const Sheltered&) = delete;
  Sheltered& operator=(const Sheltered&) = delete;
  ~Sheltered() override;

  Data sent;

 private:
  void on_bytes(DataView data) override;
  void on_reset() override;

  Device& inner_;
};

}  // namespace qor::test
