#include "apps/emv/dol.hpp"

#include "apps/emv/finders.hpp"
#include "base/ber.hpp"
#include "base/byte_writer.hpp"

namespace qor::emv {
namespace {

// The C API gives offsets and lengths in 16 bits.
constexpr size_t kMaxLength = UINT16_MAX;

size_t total_length(const Node* entries) {
  size_t total = 0;
  for (; entries; entries = entries->next) total += entries->value_length;
  return total;
}

// Just enough of a terminal for a card to go on. No transaction is completed with these.
Bytes terminal_value(Tag tag) {
  switch (tag) {
    case kTerminalQualifiers:
      return {0x28};  // EMV mode, offline only
    case kTransactionCurrency:
      return {0x09, 0x41};
    case kTransactionDate:
      return {0x17, 0x08, 0x15};
    default:
      return {};
  }
}

}  // namespace

std::optional<Field> find_field(const Node* entries, Tag tag) {
  for (size_t offset = 0; entries && offset <= kMaxLength; entries = entries->next) {
    if (entries->tag == tag) {
      return Field{static_cast<uint16_t>(offset), static_cast<uint16_t>(entries->value_length)};
    }
    offset += entries->value_length;
  }
  return std::nullopt;
}

Result<uint16_t> list_length(const Node* node) {
  if (!node) return fail(EMV_ERR_TAG_NOT_FOUND);
  if (node->type != QOR_EMV_DOL) return fail(EMV_ERR_TAG_WRONG_TYPE);
  if (!node->dol) return fail(EMV_ERR_LIST_FORMAT_NOT_FOUND);
  const size_t total = total_length(node->dol);
  if (total > kMaxLength) return fail(EMV_ERR_TAG_WRONG_SIZE);
  return static_cast<uint16_t>(total);
}

Result<Bytes> processing_options_data(const Node* fci) {
  if (!find(fci, kPdol)) return ber::encode(kCommandTemplate, {});

  QOR_TRY(pdol, find_pdol(fci));
  const size_t total = total_length(pdol->dol);
  if (total == 0) return fail(EMV_ERR_PDOL_IS_EMPTY);
  // The template's own header takes at most four bytes.
  if (total > kMaxLength - 4) return fail(EMV_ERR_TAG_WRONG_SIZE);
  ByteWriter values;
  for (const Node* entry = pdol->dol; entry; entry = entry->next) {
    values.padded(terminal_value(entry->tag), entry->value_length);
  }
  // A length from 128 on takes the long form, as in any BER-TLV.
  return ber::encode(kCommandTemplate, values);
}

}  // namespace qor::emv
