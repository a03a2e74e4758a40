#include "apps/mrtd/master_list_api.hpp"

namespace qor::mrtd {
namespace {

static_assert(sizeof(QOR_ML_SEARCH_CRITERIA) == 64);

// A size without bytes is an error: dropping that criterion would widen the search.
Result<ByteView> criterion(const uint8_t* data, uint32_t size) {
  if (!data && size != 0) return fail(QOR_PARAMETERS_ERROR);
  return ByteView{data, size};
}

Result<MasterList> start_list(std::FILE* file) {
  if (!file) return fail(QOR_PARAMETERS_ERROR);
  return MasterList::start(file);
}

}  // namespace

Status open_list(std::string_view path, std::FILE*& file) {
  file = nullptr;
  QOR_TRY(opened, MasterListFile::open(std::string{path}));
  file = opened.file.release();
  return {};
}

Status rewind_list(std::FILE* file, uint32_t& offset, uint32_t& size) {
  offset = 0;
  size = 0;
  QOR_TRY(list, start_list(file));
  offset = list.extent().offset;
  size = list.extent().size;
  return {};
}

Result<Bytes> next_in_list(std::FILE* file, MasterList::Extent extent) {
  if (!file) return fail(QOR_PARAMETERS_ERROR);
  return MasterList{file, extent}.next();
}

Result<Bytes> find_in_list(std::FILE* file, const QOR_ML_SEARCH_CRITERIA& criteria) {
  QOR_TRY(serial_number, criterion(criteria.serial_number, criteria.serial_number_size));
  QOR_TRY(subject, criterion(criteria.subject, criteria.subject_size));
  QOR_TRY(issuer, criterion(criteria.issuer, criteria.issuer_size));
  QOR_TRY(subject_key_id, criterion(criteria.ski, criteria.ski_size));
  QOR_TRY(authority_key_id, criterion(criteria.aki, criteria.aki_size));
  QOR_TRY(list, start_list(file));
  return list.next({serial_number, subject, issuer, subject_key_id, authority_key_id});
}

Status close_list(std::FILE* file) {
  if (file) std::fclose(file);
  return {};
}

}  // namespace qor::mrtd
