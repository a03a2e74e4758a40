// The C API's singly linked list. It owns its nodes, never their data.
#pragma once

#include <vector>

#include <qor/lowlevel/list.h>

namespace qor::list {

QOR_LIST* allocate(QOR_LIST** out);
QOR_LIST_NODE* append(QOR_LIST& list, void* data);
bool remove(QOR_LIST& list, const void* data);

// A snapshot, which stays good while the list changes.
std::vector<void*> items(const QOR_LIST& list);
// Null past the end; the first item for a negative index.
void* at(const QOR_LIST& list, int index);

}  // namespace qor::list
