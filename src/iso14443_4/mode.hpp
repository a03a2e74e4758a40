// Taking the card in the field into ISO/IEC 14443-4, and out of it.
#pragma once

#include "core/reader.hpp"

namespace qor {

// The time-out byte that suits a block exchange with any card. Its unit is the reader's.
inline constexpr uint8_t kBlockTimeout = 100;

Status enter_iso14443_4(Reader& reader);
// The same. The answer holds the counted ATS, the counted UID and the SAK, or the start of that.
Result<Bytes> enter_iso14443_4_with_ats(Reader& reader);
// The reader's second kind of mode switch.
Status enter_storage_mode(Reader& reader);

// Sends S(DESELECT).
Status deselect(Reader& reader, uint8_t timeout = kBlockTimeout);

// Deselects the card on every way out of a scope. The outcome of that is not of interest: the card
// may have left already.
class DeselectOnExit {
 public:
  explicit DeselectOnExit(Reader& reader) : reader_(reader) {}
  DeselectOnExit(const DeselectOnExit&) = delete;
  DeselectOnExit& operator=(const DeselectOnExit&) = delete;
  ~DeselectOnExit();

 private:
  Reader& reader_;
};

Status enable_card_halt(Reader& reader);

}  // namespace qor
