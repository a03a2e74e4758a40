/*
 * Keeps the list of opened readers, whose nodes own heap copies of handles. add() opens a reader
 * on one static staging handle, reads its identity and appends a copy, which shares the staged
 * link from then on. Later calls find entries by index or serial text and reopen them, or remove
 * those that are closed or silent. Removing an entry frees its handle, so pointers from all() and
 * at() last only as long as the entry.
 */
#include "core/reader_list.hpp"

#include <memory>

#include "base/heap.hpp"
#include "base/linked_list.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "core/commands/identity.hpp"
#include "core/handle.hpp"
#include "core/open/ftdi.hpp"
#include "core/port_lock.hpp"
#include "core/reset.hpp"
#include "link/ftdi.hpp"

QOR_LIST open_devs;

namespace qor::reader_list {
namespace {

// Looks for the bridge whose serial number is in port_name. With no match, a failed listing or
// another kind of link, `bridge` stays as constructed and still overwrites both fields, so no text
// of an earlier reader remains.
void read_bridge_texts(QOR_HANDLE& handle) {
  ftdi::DeviceInfo bridge;
  if (handle.comm.use == USE_FTDI) {
    for (const auto& device : ftdi::list_devices().value_or(std::vector<ftdi::DeviceInfo>{})) {
      if (device.serial == field_text(handle.port_name)) bridge = device;
    }
  }
  copy_text(bridge.serial, handle.ftdi_serial);
  copy_text(bridge.description, handle.ftdi_description);
}

// `opened` does not show that a copy, such as the staging handle, has closed the link.
bool is_open(const QOR_HANDLE& handle) {
  if (!handle.opened) return false;
  if (handle.comm.use == USE_FTDI) return ftdi::is_open(handle.ftHandle);
  return live_descriptor(handle, handle.comm.use == USE_NETWORK ? handle.sock : handle.fd) >= 0;
}

// On the port that it was opened on.
Status reopen(Reader& reader) {
  const std::string_view port_name = field_text(reader.handle().port_name);
  switch (reader.handle().comm.use) {
    case USE_FTDI:
      return open_reader(reader, {QOR_SPEED_AUTO, port_name, QOR_PORT_FTDI});
    case USE_NETWORK:
      return open_networked(reader, port_name);
    default:
      return open_reader(reader, {QOR_SPEED_AUTO, port_name, QOR_PORT_TTY});
  }
}

}  // namespace

// Collects the pointers first, so that a caller can remove entries while going through the result.
std::vector<QOR_HANDLE*> all() {
  std::vector<QOR_HANDLE*> handles;
  for (void* item : list::items(open_devs)) handles.push_back(static_cast<QOR_HANDLE*>(item));
  return handles;
}

Result<QOR_HANDLE*> at(int index) {
  void* item = index >= 0 ? list::at(open_devs, index) : nullptr;
  if (!item) return fail(QOR_DEVICE_INDEX_OUT_OF_BOUND);
  return static_cast<QOR_HANDLE*>(item);
}

Status require_readers() {
  if (list::items(open_devs).empty()) return fail(QOR_DEVICE_INDEX_OUT_OF_BOUND);
  return {};
}

QOR_LIST_NODE* append_copy(const QOR_HANDLE* handle) {
  std::unique_ptr<QOR_HANDLE, decltype(&heap_free)> copy{create_handle(), heap_free};
  if (!copy) throw std::bad_alloc{};
  if (handle) copy_handle(*handle, *copy);
  QOR_LIST_NODE* node = list::append(open_devs, copy.get());
  // Ownership passes only after the append: if that throws, `copy` still frees the handle.
  node->data = copy.release();
  return node;
}

Status remove(QOR_HANDLE* handle) {
  // The handle is destroyed only after it was found in the list, so a pointer that is not listed
  // is never freed here.
  if (!list::remove(open_devs, handle)) {
    log::dp(log::kList, "ERROR: remove_from_list - not in list !\n");
    return fail(QOR_DEVICE_WRONG_HANDLE);
  }
  destroy_handle(handle);
  log::dp(log::kList, "remove_from_list-OK\n");
  return {};
}

Status remove_and_forget(QOR_HANDLE*& handle) {
  QOR_CHECK(remove(handle));
  handle = nullptr;
  return {};
}

Status remove_if_silent(QOR_HANDLE& handle) {
  Reader reader{handle};
  // The lock ends with this if statement, so the port is free again before the entry is removed.
  if (const PortLock lock{&handle}; ping(reader)) return {};
  log::dp(log::kList, "(ERROR) check_already_opened: [%p]= %s (connected= %u) >>> ERASE\n",
          static_cast<void*>(&handle), handle.serial_description, 0U);
  static_cast<void>(remove(&handle));
  return fail(QOR_DEVICE_IS_NOT_CONNECTED);
}

// Judges by the state of the link alone and sends nothing, unlike remove_if_silent(). After a
// failure the handle is gone, and the caller's reference with it.
Status remove_if_closed(QOR_HANDLE& handle) {
  if (is_open(handle)) return {};
  static_cast<void>(remove(&handle));
  return fail(QOR_DEVICE_IS_NOT_CONNECTED);
}

QOR_STATUS for_each(QOR_STATUS (*action)(QOR_HANDLE*)) {
  if (!action) return QOR_PARAMETERS_ERROR;
  QOR_STATUS results = QOR_OK;
  // A failure does not stop the walk. Statuses are merged bit by bit, so two different ones can
  // give a value that is neither: 0x05 and 0x0A give 0x0F.
  for (QOR_HANDLE* handle : all()) results |= action(handle);
  return results;
}

void remove_all_silent() {
  for (QOR_HANDLE* handle : all()) static_cast<void>(remove_if_silent(*handle));
}

// Each read that fails falls back to zero or a fixed text, so a reader that answers only in part
// still gets a full record. The lock spans all the reads, which keeps the session's thread from
// coming between them.
void read_info(QOR_HANDLE* handle) {
  if (!handle) return;
  const PortLock lock{handle};
  Reader reader{*handle};
  handle->opened = 1;
  handle->list_status = 0;
  read_bridge_texts(*handle);
  const Version firmware = read_firmware_version(reader).value_or(Version{});
  const uint8_t build = read_build_number(reader).value_or(0);
  // The build number comes from a command of its own: version 5.0 with build 37 gives "5.0.37".
  copy_text(format("%d.%d.%d", firmware.major, firmware.minor, build), handle->fw_text);
  handle->reader_type = read_reader_type(reader).value_or(0);
  handle->reader_sn = read_serial_number(reader).value_or(0);
  const auto serial = read_serial_text(reader);
  copy_text(serial ? as_text(*serial) : "00000000", handle->serial_description);
}

Status add(QOR_HANDLE*& added, const OpenOptions& options) {
  static QOR_HANDLE staging;
  // `added` points to the staging handle on every path, not to the list's entry, and the next
  // add() clears what it points to.
  added = &staging;
  init_handle(staging);  // its earlier link is the list's by now
  Reader reader{staging};
  QOR_CHECK(open_reader(reader, options));
  read_info(&staging);
  for (const QOR_HANDLE* listed : all()) {
    if (!std::ranges::equal(listed->serial_description, staging.serial_description)) continue;
    // The reader is already listed, so this second link to it has to go. It is closed before the
    // copy, which overwrites the fields that closing needs; afterwards the staging handle
    // describes the listed reader.
    close_link(reader);
    copy_handle(*listed, staging);
    return fail(QOR_DEVICE_ALREADY_OPENED);
  }
  append_copy(&staging);
  return {};
}

Status open_by_index(int index, QOR_HANDLE*& handle) {
  QOR_TRY(listed, at(index));
  // Set before the link is checked, so the caller has the entry even if reopening it fails.
  handle = listed;
  const PortLock lock{listed};
  if (is_open(*listed)) return {};
  Reader reader{*listed};
  if (listed->comm.use != USE_FTDI) return reopen(reader);
  // By its serial number, not by an index: indexes shift when bridges come and go.
  QOR_CHECK(open_bridge_at_any_speed(reader, std::string{field_text(listed->port_name)}));
  return from_ftdi(reader.port().set_timeout(1000ms));
}

// Matches by prefix: "AB12" finds "AB123456", and an empty text fits every entry. A matching
// reader is reopened even if its link is still open, and one that fails to open or answer does not
// end the search.
Status reopen_by_serial(std::string_view serial) {
  for (QOR_HANDLE* handle : all()) {
    const PortLock lock{handle};
    Reader reader{*handle};
    if (field_text(handle->serial_description).starts_with(serial) && reopen(reader) &&
        probe_firmware(reader)) {
      return {};
    }
  }
  return fail(QOR_DEVICE_INDEX_OUT_OF_BOUND);
}

Result<ByteView> serial_text_at(int index) {
  QOR_TRY(handle, at(index));
  // A view into the listed handle, of fixed length, which lasts no longer than the entry.
  return as_bytes({handle->serial_description, SerialText{}.size()});
}

Result<Information> information_at(int index) {
  QOR_TRY(handle, at(index));
  return Information{handle,
                     handle->serial_description,
                     handle->reader_type,
                     handle->fw_text,
                     0,
                     handle->baudrate,
                     handle->ftdi_serial,
                     handle->ftdi_description,
                     handle->opened,
                     handle->list_status};
}

}  // namespace qor::reader_list
