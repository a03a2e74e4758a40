#include "ndef/containers/linear.hpp"

namespace qor::ndef {

Status LinearContainer::append(size_t message_number, const Record& record, uint8_t& formatted) {
  return status_of(append_and_locate(message_number, record, 0, formatted));
}

Result<size_t> LinearContainer::append_and_locate(size_t message_number, const Record& record,
                                                  size_t payload_offset, uint8_t& formatted) {
  QOR_TRY(area, read_or_format(message_number, record, formatted));
  QOR_TRY(plan, plan_append(image_of(card_type_, area), message_number, record));
  QOR_CHECK(apply(plan.patches));
  return plan.payload.position(payload_offset);
}

Status LinearContainer::rehearse_append(size_t message_number, const Record& record) {
  const auto capacity = read_directory();
  if (capacity) return check_fit(read_area(*capacity), message_number, record);
  if (!means_unformatted(capacity.error())) return fail(capacity.error());
  return check_fit(blank_area(), message_number, record);
}

Status LinearContainer::erase_in(ByteView area, size_t message_number, Erase what) {
  QOR_TRY(patches, plan_erase(image_of(card_type_, area), message_number, what));
  return apply(patches);
}

Result<Bytes> LinearContainer::read_or_format(size_t message_number, const Record& record,
                                              uint8_t& formatted) {
  const auto capacity = read_directory();
  if (capacity) return read_area(*capacity);
  if (!means_unformatted(capacity.error())) return fail(capacity.error());
  // Formatting cannot be undone, so it is not done for a record that is going to be refused.
  QOR_CHECK(check_fit(blank_area(), message_number, record));
  QOR_CHECK(format());
  formatted = 1;
  return read();
}

Status LinearContainer::check_fit(const Result<Bytes>& area, size_t message_number,
                                  const Record& record) const {
  QOR_CHECK(status_of(area));
  return status_of(plan_append(image_of(card_type_, *area), message_number, record));
}

Status LinearContainer::apply(const Patches& patches) {
  for (const Patch& patch : patches) QOR_CHECK(write(patch.position, patch.bytes));
  return {};
}

Status verify(ByteView written, ByteView read_back) {
  if (!starts_with(read_back, written)) return fail(QOR_NDEF_CARD_FORMAT_ERROR);
  return {};
}

}  // namespace qor::ndef
