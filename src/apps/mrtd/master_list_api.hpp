// Master lists behind a bare stream: see <qor/master_list.h>.
#pragma once

#include <qor/master_list.h>

#include "apps/crypto/der_api.hpp"
#include "apps/mrtd/master_list.hpp"

namespace qor::mrtd {

Status open_list(std::string_view path, std::FILE*& file);
Status rewind_list(std::FILE* file, uint32_t& offset, uint32_t& size);
Result<Bytes> next_in_list(std::FILE* file, MasterList::Extent extent);
Result<Bytes> find_in_list(std::FILE* file, const QOR_ML_SEARCH_CRITERIA& criteria);
Status close_list(std::FILE* file);

}  // namespace qor::mrtd
