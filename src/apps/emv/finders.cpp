#include "apps/emv/finders.hpp"

namespace qor::emv {
namespace {

constexpr size_t kAflEntrySize = 4;
constexpr size_t kMaxAflEntries = 255;
constexpr size_t kInterchangeProfileSize = 2;

const Node* find_within(const Node& node, Tag tag) {
  return node.tag == tag ? &node : find(node.child, tag);
}

Result<ByteView> as_aid(const Node* node) {
  if (!node) return fail(EMV_ERR_AID_NOT_FOUND);
  if (node->value_length > QOR_EMV_MAX_AID) return fail(EMV_ERR_TAG_WRONG_SIZE);
  return value_of(*node);
}

Result<ByteView> sized_value(const Node* node, size_t size) {
  if (!node) return fail(EMV_ERR_TAG_NOT_FOUND);
  if (value_of(*node).size() != size) return fail(EMV_ERR_TAG_WRONG_SIZE);
  return value_of(*node);
}

Result<LogEntry> as_log_entry(const Node* node) {
  QOR_TRY(value, sized_value(node, 2));
  return LogEntry{value[0], value[1]};
}

template <class T>
Result<T> first_usable(const Node* tree, Tag tag, Result<T> (*decode)(const Node*)) {
  for (; tree; tree = tree->next) {
    if (auto found = decode(find_within(*tree, tag))) return found;
  }
  return decode(nullptr);
}

Result<Afl> decode_afl(ByteView bytes) {
  if (bytes.empty() || bytes.size() > kMaxAflEntries * kAflEntrySize) {
    return fail(EMV_ERR_TAG_WRONG_SIZE);
  }
  Afl afl;
  for (ByteReader reader{bytes, EMV_ERR_TAG_WRONG_SIZE}; !reader.empty();) {
    QOR_TRY(entry, reader.fixed<kAflEntrySize>());
    afl.push_back({low_byte(entry[0] >> 3), entry[1], entry[2], entry[3], nullptr});
  }
  return afl;
}

}  // namespace

const Node* find(const Node* tree, Tag tag) {
  for (; tree; tree = tree->next) {
    if (const Node* found = find_within(*tree, tag)) return found;
  }
  return nullptr;
}

const Node* find_child(const Node* tree, Tag tag) {
  for (; tree; tree = tree->next) {
    for (const Node* child = tree->child; child; child = child->next) {
      if (child->tag == tag) return child;
    }
  }
  return nullptr;
}

Result<uint8_t> directory_sfi(const Node* tree) {
  QOR_TRY(value, sized_value(find(tree, kSfi), 1));
  return value[0];
}

Result<const Node*> find_pdol(const Node* tree) {
  const Node* pdol = find(tree, kPdol);
  if (!pdol) return fail(EMV_ERR_TAG_NOT_FOUND);
  if (pdol->value_length == 0) return fail(EMV_ERR_TAG_WRONG_SIZE);
  return pdol;
}

Result<ByteView> first_aid(const Node* tree) { return as_aid(find(tree, kAid)); }

Result<LogEntry> first_log_entry(const Node* tree) { return as_log_entry(find(tree, kLogEntry)); }

Result<ByteView> first_usable_aid(const Node* tree) { return first_usable(tree, kAid, as_aid); }

Result<LogEntry> first_usable_log_entry(const Node* tree) {
  return first_usable(tree, kLogEntry, as_log_entry);
}

Result<Afl> find_afl(const Node* tree) {
  const Node* afl = find(tree, kAfl);
  if (!afl) return fail(EMV_ERR_AFL_NOT_FOUND);
  return decode_afl(value_of(*afl));
}

Result<Afl> find_format1_afl(const Node* tree) {
  if (!tree) return fail(EMV_ERR_TAG_NOT_FOUND);
  if (tree->tag != kResponseFormat1) return find_afl(tree->child ? tree->child : tree->next);
  ByteReader value{value_of(*tree), EMV_ERR_TAG_WRONG_SIZE};
  QOR_CHECK(value.skip(kInterchangeProfileSize));
  return decode_afl(value.rest());
}

}  // namespace qor::emv
