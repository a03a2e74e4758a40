// The settings of a file that exists.
#pragma once

#include "desfire/files.hpp"

namespace qor::desfire {

Result<Reply> read_file_settings(Reader& reader, const Key& key, uint32_t aid, uint8_t number);

// The card's own record of the settings, as far as such a reply holds it. Only a refusal may come
// without one.
Result<ByteView> settings_record(const Reply& reply);

Result<Report> change_file_settings(Reader& reader, const Key& key, const FileSetup& file);
// `sdm` is as ntag424::encode_sdm() makes it.
Result<Report> change_sdm_settings(Reader& reader, const Key& key, const FileSetup& file,
                                   ByteView sdm);

}  // namespace qor::desfire
