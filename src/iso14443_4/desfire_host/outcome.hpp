// The host-side DESFire functions of the C API do not return a QOR_STATUS, but 0, the card's status
// byte, or -1 with errno.
#pragma once

#include "base/result.hpp"

namespace qor::desfire_host {

// Sets errno, and gives -1.
int failure(int error_number);

// A failed exchange is -1 without errno.
int command_outcome(QOR_STATUS status);

template <class T>
int outcome(const Result<T>& result) {
  return command_outcome(code_of(result));
}

// Here a failed exchange keeps its status, and so do kChallengeRefused and kResponseRefused.
int authentication_outcome(const Status& status);

}  // namespace qor::desfire_host
