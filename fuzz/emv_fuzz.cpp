// Any bytes as a payment card's answer and as a data object list, through every finder. The same
// bytes then serve as a log record in the format that they describe.
#include <cstdlib>

#include <qor/emv.h>
#include <qor/handle.h>

#include "apps/emv/transaction.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void search(const QOR_EMV_NODE* tree) {
  uint8_t aid[QOR_EMV_MAX_AID], value[255], first = 0, second = 0;
  getSfi(tree, &first);
  const bool first_aid_is_good = getAid__(tree, aid, &first) == QOR_OK;
  require(getAid(tree, aid, &first) == QOR_OK || !first_aid_is_good);
  const bool first_log_is_good = getLogEntry__(tree, &first, &second) == QOR_OK;
  require(getLogEntry(tree, &first, &second) == QOR_OK || !first_log_is_good);
  findEMVTagValue(tree, 0x5A, value, &first);
  QOR_EMV_NODE* entries = nullptr;
  getPdol(tree, &entries);

  for (const auto find : {getAfl, getAflFromResponseMessageTemplateFormat1}) {
    QOR_EMV_AFL* list = nullptr;
    uint8_t count = 0;
    require((find(tree, &list, &count) == QOR_OK) == (count != 0));
    emvAflListCleanup(list);
  }

  uint8_t* data = nullptr;
  uint16_t length = 0;
  if (formatGetProcessingOptionsDataField(tree, &data, &length) == QOR_OK) {
    // One command template, whose value fills the rest.
    uint32_t tag = 0, value_length = 0;
    const uint8_t* start = nullptr;
    uint8_t tag_length = 0, length_length = 0;
    require(length >= 2 &&
            parseEmvTag(data, &tag, &start, &tag_length, &length_length, &value_length) == QOR_OK);
    require(tag == 0x83 && start + value_length == data + length);
  }
  VXFree(data);
  getListLength(tree, &length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const bool as_dol : {false, true}) {
    QOR_EMV_NODE* tree = nullptr;
    const QOR_STATUS status = newEmvTag(&tree, data, static_cast<uint32_t>(size), as_dol);
    require((status == QOR_OK) == (tree != nullptr));
    if (!tree) continue;
    search(tree);
    const auto text = qor::emv::describe_transaction(as_dol ? tree : tree->dol, {data, size});
    require(!text || text->size() < QOR_EMV_TRANSACTION_SIZE);
    emvTreeCleanup(tree);
  }
  return 0;
}
