// The C forms of the EMV building blocks.
#pragma once

#include <tuple>
#include <utility>

#include "apps/emv/dol.hpp"
#include "apps/emv/finders.hpp"
#include "apps/emv/transaction.hpp"
#include "core/reader.hpp"

namespace qor::emv::api {

// The tag, where the value starts, and the lengths of tag, length field and value.
Result<std::tuple<Tag, const uint8_t*, uint8_t, uint8_t, uint32_t>> header_at(
    const uint8_t* element);
Status new_tree(Node*& tree, ByteView bytes, bool as_dol);

Result<Node*> pdol(const Node* tree);
bool locate(const Node* entries, Tag tag, uint16_t& offset, uint16_t& length);
bool copy_child(const Node* tree, Tag tag, ByteSpan value, uint8_t& length);

// A linked copy and its number of entries.
Result<std::pair<QOR_EMV_AFL*, size_t>> to_list(const Result<Afl>& afl);
void free_list(QOR_EMV_AFL* list);

Status read_record(Reader& reader, uint8_t sfi, uint8_t number, ByteSpan data, uint32_t& length,
                   ByteSpan sw);

bool is_printable(ByteView bytes);

}  // namespace qor::emv::api
