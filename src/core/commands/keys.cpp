#include "core/commands/keys.hpp"

namespace qor {
namespace {

constexpr Command kWriteKey{0x12};
constexpr Command kLockKeys{0x27};
constexpr Command kUnlockKeys{0x28};
constexpr Command kChangeJobId{0x36};

}  // namespace

Status write_reader_key(Reader& reader, uint8_t index, FixedView<6> key) {
  return reader.send({kWriteKey, index}, key, Final::Strict);
}

Status lock_reader_keys(Reader& reader, Password password) {
  return reader.send({kLockKeys}, password, Final::Strict);
}

Status unlock_reader_keys(Reader& reader, Password password) {
  return reader.send({kUnlockKeys}, password, Final::Strict);
}

Status change_password(Reader& reader, const Chip& chip, Password old_password,
                       Password new_password) {
  return reader.send({chip.change_password}, Block{}.bytes(old_password).bytes(new_password),
                     Final::Strict);
}

Status change_job_id(Reader& reader, FixedView<2> job_id, Password password) {
  return reader.send({kChangeJobId}, Block{}.bytes(job_id).bytes(password));
}

}  // namespace qor
