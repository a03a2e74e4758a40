#include "apps/emv/emv_api.hpp"

#include "apps/emv/commands.hpp"
#include "base/ascii.hpp"
#include "base/c_record.hpp"

namespace qor::emv::api {

Result<std::tuple<Tag, const uint8_t*, uint8_t, uint8_t, uint32_t>> header_at(
    const uint8_t* element) {
  if (!element) return fail(QOR_PARAMETERS_ERROR);
  ByteReader bytes{{element, kLongestHeader}};  // read no further than the header goes
  QOR_TRY(header, read_header(bytes));
  return std::tuple{header.tag, element + bytes.position(), header.tag_length, header.length_length,
                    header.value_length};
}

Status new_tree(Node*& tree, ByteView bytes, bool as_dol) {
  tree = nullptr;
  QOR_TRY(parsed, as_dol ? parse_dol(bytes) : parse(bytes));
  tree = parsed.release();
  return {};
}

Result<Node*> pdol(const Node* tree) {
  QOR_TRY(node, find_pdol(tree));
  return node->dol;
}

bool locate(const Node* entries, Tag tag, uint16_t& offset, uint16_t& length) {
  const auto field = find_field(entries, tag);
  if (!field) return false;
  offset = field->offset;
  length = field->length;
  return true;
}

bool copy_child(const Node* tree, Tag tag, ByteSpan value, uint8_t& length) {
  const Node* node = find_child(tree, tag);
  if (!node || value_of(*node).size() > value.size()) return false;
  length = low_byte(copy_bytes(value_of(*node), value));
  return true;
}

Result<std::pair<QOR_EMV_AFL*, size_t>> to_list(const Result<Afl>& afl) {
  if (!afl) return fail(afl.error());
  std::unique_ptr<QOR_EMV_AFL, decltype(&free_list)> list{nullptr, free_list};
  QOR_EMV_AFL* last = nullptr;
  for (const QOR_EMV_AFL& entry : *afl) {
    auto* const copy = new_c_record<QOR_EMV_AFL>();
    *copy = entry;
    if (last) {
      last->next = copy;
    } else {
      list.reset(copy);
    }
    last = copy;
  }
  return std::pair{list.release(), afl->size()};
}

void free_list(QOR_EMV_AFL* list) {
  while (list) std::free(std::exchange(list, list->next));
}

Status read_record(Reader& reader, uint8_t sfi, uint8_t number, ByteSpan data, uint32_t& length,
                   ByteSpan sw) {
  length = 0;
  std::ranges::fill(sw, 0);
  QOR_TRY(response, request_record(reader, sfi, number));
  length = static_cast<uint32_t>(copy_bytes(response.data, data));
  copy_bytes(ByteWriter{}.be16(response.sw), sw);
  if (!response.ok()) return fail(EMV_ERR_READING_RECORD);
  return {};
}

bool is_printable(ByteView bytes) {
  return std::ranges::all_of(bytes,
                             [](uint8_t byte) { return ascii::is_print(static_cast<char>(byte)); });
}

}  // namespace qor::emv::api
