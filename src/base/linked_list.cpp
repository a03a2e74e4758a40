#include "base/linked_list.hpp"

#include <cstdlib>

#include "base/c_record.hpp"

namespace qor::list {

QOR_LIST* allocate(QOR_LIST** out) {
  auto* list = new_c_record<QOR_LIST>();
  if (out) *out = list;
  return list;
}

QOR_LIST_NODE* append(QOR_LIST& list, void* data) {
  auto* node = new_c_record<QOR_LIST_NODE>();
  node->data = data;
  (list.tail ? list.tail->next : list.head) = node;
  list.tail = node;
  return node;
}

bool remove(QOR_LIST& list, const void* data) {
  QOR_LIST_NODE* before = nullptr;
  for (QOR_LIST_NODE* node = list.head; node; before = node, node = node->next) {
    if (node->data != data) continue;
    (before ? before->next : list.head) = node->next;
    if (list.tail == node) list.tail = before;
    std::free(node);
    return true;
  }
  return false;
}

std::vector<void*> items(const QOR_LIST& list) {
  std::vector<void*> data;
  for (const QOR_LIST_NODE* node = list.head; node; node = node->next) data.push_back(node->data);
  return data;
}

void* at(const QOR_LIST& list, int index) {
  const QOR_LIST_NODE* node = list.head;
  for (; node && index > 0; --index) node = node->next;
  return node ? node->data : nullptr;
}

}  // namespace qor::list
