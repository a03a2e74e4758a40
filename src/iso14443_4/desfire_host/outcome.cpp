/*
 * Folds statuses into the C API's int results: a refusal shrinks to the card's byte, so 0xCAE
 * gives 0xAE, and kInvalid becomes -1 with EINVAL.
 */
#include "iso14443_4/desfire_host/outcome.hpp"

#include <cerrno>

#include "iso14443_4/desfire_host/exchange.hpp"

namespace qor::desfire_host {

int failure(int error_number) {
  errno = error_number;
  return -1;
}

int command_outcome(QOR_STATUS status) {
  if (status == QOR_OK || is_refusal(status)) return low_byte(status);
  return status == kInvalid ? failure(EINVAL) : -1;
}

int authentication_outcome(const Status& status) {
  const QOR_STATUS code = code_of(status);
  return code == kInvalid || is_refusal(code) ? command_outcome(code) : static_cast<int>(code);
}

}  // namespace qor::desfire_host
