// Searches in a tree, which may be null. Views and pointers lead into the tree.
#pragma once

#include <vector>

#include "apps/emv/tree.hpp"

namespace qor::emv {

// Depth first through `tree` and its later siblings.
const Node* find(const Node* tree, Tag tag);
// Among the direct children of `tree` and of its later siblings, where records keep their data.
const Node* find_child(const Node* tree, Tag tag);

Result<uint8_t> directory_sfi(const Node* tree);
// The node of the PDOL, which is not empty.
Result<const Node*> find_pdol(const Node* tree);

struct LogEntry {
  uint8_t sfi;
  uint8_t record_count;
};

Result<ByteView> first_aid(const Node* tree);
Result<LogEntry> first_log_entry(const Node* tree);
// These pass over a top-level element whose first match has the wrong size.
Result<ByteView> first_usable_aid(const Node* tree);
Result<LogEntry> first_usable_log_entry(const Node* tree);

// The application file locator. Its entries are not linked.
using Afl = std::vector<QOR_EMV_AFL>;

Result<Afl> find_afl(const Node* tree);
Result<Afl> find_format1_afl(const Node* tree);

}  // namespace qor::emv
