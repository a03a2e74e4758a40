// A card's BER-TLV as a tree of the nodes that the C API hands out.
#pragma once

#include <memory>

#include <qor/lowlevel/emv_parser.h>

#include "apps/emv/tags.hpp"

namespace qor::emv {

using Node = QOR_EMV_NODE;

struct TreeDeleter {
  void operator()(Node* node) const;
};
using Tree = std::unique_ptr<Node, TreeDeleter>;

inline ByteView value_of(const Node& node) {
  return node.value ? ByteView{node.value, node.value_length} : ByteView{};
}

// Strings trees together as siblings.
class Chain {
 public:
  // Returns the tree's first node.
  const Node* add(Tree tree);

  const Node* first() const { return first_.get(); }
  Tree take() && { return std::move(first_); }

 private:
  Tree first_;
  Node* last_ = nullptr;
};

struct Header {
  Tag tag;
  uint8_t tag_length;
  uint8_t length_length;
  uint32_t value_length;
};

inline constexpr size_t kLongestHeader = 6;

// Not quite base/ber.hpp's: a tag ends with its third byte, and the length byte 80 means 128.
Result<Header> read_header(ByteReader& bytes);

// Neither gives an empty tree: no bytes are EMV_ERR_WRONG_INPUT_DATA.
Result<Tree> parse(ByteView bytes);
Result<Tree> parse_dol(ByteView bytes);

}  // namespace qor::emv
