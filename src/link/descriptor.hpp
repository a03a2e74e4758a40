// File descriptors: an owner, and tickets for those that live in a handle.
#pragma once

#include <cstdint>
#include <utility>

#include "base/clock.hpp"

namespace qor {

class Descriptor {
 public:
  Descriptor() = default;
  // Takes the result of open() or socket(), failed or not, and keeps it off the standard
  // descriptors (see off_standard_streams()). In a handle 0 means "none" besides.
  explicit Descriptor(int fd);
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor();

  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// Sleeps until `events` (or an error) are pending. False when the deadline came first.
bool wait_for(int fd, short events, const Deadline& deadline);

// Handles are copied by value, and the system reuses descriptor numbers. So a handle holds a ticket
// beside its number, and the ticket is void in every copy once one of them has closed the link.
using Ticket = std::uint64_t;

Ticket issue_ticket();
bool is_valid(Ticket ticket);
// True for the one caller who may now close the descriptor.
bool redeem(Ticket ticket);

}  // namespace qor
