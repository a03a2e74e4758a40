// Data object lists (EMV Book 3, 5.4): the layout of data that travels without tags.
#pragma once

#include <optional>

#include "apps/emv/tree.hpp"

namespace qor::emv {

struct Field {
  uint16_t offset;
  uint16_t length;
};

std::optional<Field> find_field(const Node* entries, Tag tag);

// The size of the data that a DOL node describes.
Result<uint16_t> list_length(const Node* node);

// The data field of GET PROCESSING OPTIONS, as the PDOL in an application's FCI asks for it.
Result<Bytes> processing_options_data(const Node* fci);

}  // namespace qor::emv
