#include "apps/javacard/storage.hpp"

#include <qor/javacard_storage.h>

#include "apps/javacard/exchange.hpp"
#include "base/file.hpp"
#include "iso14443_4/apdu_channel.hpp"

namespace qor::javacard {
namespace {

constexpr uint8_t kList = 0x31;
constexpr uint8_t kGetSize = 0x32;
constexpr uint8_t kRead = 0x33;
constexpr uint8_t kWrite = 0x34;
constexpr uint8_t kDelete = 0x3F;

constexpr uint32_t kMaxListAnswer = 17;
constexpr uint32_t kSizeFieldLength = 2;
// The length that goes with a read or a write is this much more than the file's.
constexpr size_t kTransferOverhead = 2;

Status check_index(uint8_t index) {
  if (index > QOR_JC_MAX_FILE_INDEX) return fail(QOR_PARAMETERS_ERROR);
  return {};
}

Result<Bytes> fetch_list(Reader& reader) {
  QOR_TRY(answer, fetch(reader, {kList}, kMaxListAnswer));
  QOR_TRY(entries, ByteReader{answer}.counted(1));
  return to_bytes(entries);
}

// Not transceive_extended(): the largest file needs an Le of 32,768, one more than that allows.
Result<ApduResponse> request_contents(Reader& reader, uint8_t index, size_t ne) {
  const Bytes command = ByteWriter{}.bytes({kProprietaryClass, kRead, 0, index, 0}).be16(ne).take();
  QOR_TRY(answer, transceive_raw(reader, command));
  if (answer.size() > ne + kStatusWordSize) return fail(QOR_BUFFER_SIZE_EXCEEDED);
  return decode_response(answer);
}

}  // namespace

Result<size_t> count_files(Reader& reader) {
  QOR_TRY(list, fetch_list(reader));
  return list.size();
}

Result<uint16_t> file_size(Reader& reader, uint8_t index) {
  QOR_CHECK(check_index(index));
  QOR_TRY(answer, fetch(reader, {kGetSize, 0, index}, kSizeFieldLength));
  return ByteReader{answer}.be16().value_or(0);
}

Result<Bytes> list_files(Reader& reader, size_t count) {
  QOR_TRY(list, fetch_list(reader));
  if (list.size() != count) return fail(QOR_PARAMETERS_ERROR);
  return std::move(list);
}

Result<Bytes> load_file(Reader& reader, uint8_t index, size_t size) {
  QOR_CHECK(check_index(index));
  if (size > QOR_JC_MAX_FILE_SIZE) return fail(QOR_PARAMETERS_ERROR);
  QOR_TRY(contents, require_success(request_contents(reader, index, size + kTransferOverhead)));
  if (contents.size() != size) return fail(QOR_PARAMETERS_ERROR);
  return std::move(contents);
}

Status store_file(Reader& reader, uint8_t index, ByteView contents) {
  QOR_CHECK(check_index(index));
  if (contents.size() > QOR_JC_MAX_FILE_SIZE) return fail(QOR_MAX_SIZE_EXCEEDED);
  QOR_CHECK(send(reader, {kWrite, kFirst, index},
                 ByteWriter{}.be16(contents.size() + kTransferOverhead)));
  return send_in_pieces(reader, {kWrite, 0, index}, contents);
}

Status delete_file(Reader& reader, uint8_t index) {
  QOR_CHECK(check_index(index));
  return send(reader, {kDelete, 0, index});
}

Status copy_to_host(Reader& reader, uint8_t index, const std::string& path) {
  QOR_TRY(size, file_size(reader, index));
  QOR_TRY(contents, load_file(reader, index, size));
  return write_file(path, contents);
}

Status copy_from_host(Reader& reader, uint8_t index, const std::string& path) {
  QOR_CHECK(check_index(index));
  QOR_TRY(contents, read_file(path, QOR_JC_MAX_FILE_SIZE));
  return store_file(reader, index, contents);
}

}  // namespace qor::javacard
