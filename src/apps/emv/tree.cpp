#include "apps/emv/tree.hpp"

#include <utility>

#include "apps/emv/tables.hpp"
#include "base/c_record.hpp"
#include "base/heap.hpp"

namespace qor::emv {
namespace {

constexpr uint8_t kLongTag = 0x1F;
constexpr uint8_t kMoreTagBytes = 0x80;
constexpr uint8_t kMaxTagLength = 3;
constexpr uint8_t kLongLength = 0x80;
constexpr size_t kMaxLengthBytes = 2;
// As deep as a 256-byte response can nest.
constexpr int kMaxLevels = 128;

Tree make_node(const Header& header) {
  const QOR_EMV_TAG& info = tag_info(header.tag);
  Tree node{new_c_record<Node>()};
  *node = {.tag = header.tag,
           .tag_length = header.tag_length,
           .name = info.name,
           .type = info.type,
           .constructed = info.type == QOR_EMV_TEMPLATE,
           .value_length = header.value_length};
  return node;
}

// The entries before a malformed one stay in `entries`.
Status read_dol(ByteView bytes, Chain& entries) {
  ByteReader reader{bytes, EMV_ERR_WRONG_INPUT_DATA};
  while (!reader.empty()) {
    QOR_TRY(header, read_header(reader));
    entries.add(make_node(header));
  }
  return {};
}

void set_value(Node& node, ByteView value) {
  if (!value.empty()) node.value = heap_copy(value);
  if (node.type != QOR_EMV_DOL) return;
  Chain entries;
  static_cast<void>(read_dol(value, entries));  // a broken list does not spoil the other elements
  node.dol = std::move(entries).take().release();
}

Result<Tree> read_level(ByteView bytes, int level) {
  if (!bytes.empty() && level > kMaxLevels) return fail(EMV_ERR_WRONG_INPUT_DATA);
  ByteReader reader{bytes, EMV_ERR_WRONG_INPUT_DATA};
  Chain siblings;
  while (!reader.empty()) {
    QOR_TRY(header, read_header(reader));
    QOR_TRY(value, reader.take(header.value_length));
    Tree node = make_node(header);
    if (node->constructed) {
      QOR_TRY(children, read_level(value, level + 1));
      node->child = children.release();
    } else {
      set_value(*node, value);
    }
    siblings.add(std::move(node));
  }
  return std::move(siblings).take();
}

}  // namespace

void TreeDeleter::operator()(Node* node) const {
  while (node) {
    (*this)(node->child);
    (*this)(node->dol);
    heap_free(node->value);
    std::free(std::exchange(node, node->next));
  }
}

const Node* Chain::add(Tree tree) {
  Node* const added = tree.get();
  if (last_) {
    last_->next = tree.release();
  } else {
    first_ = std::move(tree);
  }
  for (Node* node = added; node; node = node->next) last_ = node;
  return added;
}

Result<Header> read_header(ByteReader& bytes) {
  QOR_TRY(first, bytes.u8());
  Header header{.tag = first, .tag_length = 1, .length_length = 1};
  bool more = (first & kLongTag) == kLongTag;
  for (; more && header.tag_length < kMaxTagLength; ++header.tag_length) {
    QOR_TRY(byte, bytes.u8());
    header.tag = header.tag << 8 | byte;
    more = (byte & kMoreTagBytes) != 0;
  }

  QOR_TRY(length, bytes.u8());
  header.value_length = length;
  if (length > kLongLength) {
    const size_t count = length - kLongLength;
    if (count > kMaxLengthBytes) return fail(EMV_ERR_MAX_TAG_LEN_BYTES_EXCEEDED);
    QOR_TRY(field, bytes.take(count));
    header.length_length = low_byte(1 + count);
    header.value_length = big_endian(field);
  }
  return header;
}

Result<Tree> parse(ByteView bytes) {
  if (bytes.empty()) return fail(EMV_ERR_WRONG_INPUT_DATA);
  return read_level(bytes, 1);
}

Result<Tree> parse_dol(ByteView bytes) {
  if (bytes.empty()) return fail(EMV_ERR_WRONG_INPUT_DATA);
  Chain entries;
  QOR_CHECK(read_dol(bytes, entries));
  return std::move(entries).take();
}

}  // namespace qor::emv
