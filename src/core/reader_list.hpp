// The process-wide list of open readers, `open_devs`. It owns its handles and their links.
#pragma once

#include <qor/lowlevel/reader_list.h>

#include "core/open/open.hpp"

namespace qor::reader_list {

std::vector<QOR_HANDLE*> all();
Result<QOR_HANDLE*> at(int index);
// QOR_DEVICE_INDEX_OUT_OF_BOUND for an empty list.
Status require_readers();

// Appends a copy, or a cleared handle for null.
QOR_LIST_NODE* append_copy(const QOR_HANDLE* handle);
// Closes and frees it.
Status remove(QOR_HANDLE* handle);
Status remove_and_forget(QOR_HANDLE*& handle);
// Both give QOR_DEVICE_IS_NOT_CONNECTED for a handle that they have removed.
Status remove_if_silent(QOR_HANDLE& handle);
Status remove_if_closed(QOR_HANDLE& handle);
QOR_STATUS for_each(QOR_STATUS (*action)(QOR_HANDLE*));
void remove_all_silent();

// Fills the identity fields of an open handle.
void read_info(QOR_HANDLE* handle);

// `added` is the library's one staging handle, which shares the listed handle's link.
Status add(QOR_HANDLE*& added, const OpenOptions& options);

Status open_by_index(int index, QOR_HANDLE*& handle);
Status reopen_by_serial(std::string_view serial);

// One field of a listed handle.
template <class Field>
auto field_at(int index, Field QOR_HANDLE::*field) -> Result<std::decay_t<Field>> {
  QOR_TRY(handle, at(index));
  return handle->*field;
}

Result<ByteView> serial_text_at(int index);

struct Information {
  QOR_HANDLE* handle;
  const char* serial_text;
  uint32_t reader_type;
  const char* firmware_text;
  uint32_t reserved;
  uint32_t baudrate;
  const char* ftdi_serial;
  const char* ftdi_description;
  int32_t opened;
  int32_t list_status;
};
Result<Information> information_at(int index);

}  // namespace qor::reader_list
