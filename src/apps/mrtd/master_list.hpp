// CSCA master lists (ICAO 9303 part 12, 9), read one certificate at a time. A list's own signature
// is not checked: whoever puts the file in place vouches for it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::mrtd {

// An empty criterion matches every certificate.
struct SearchCriteria {
  ByteView serial_number;  // these three are whole elements
  ByteView subject;
  ByteView issuer;
  ByteView subject_key_id;
  ByteView authority_key_id;
};

// Reads through a stream that it does not own. The stream's position is the place in the list.
class MasterList {
 public:
  // Where the certificates are in the file.
  struct Extent {
    uint32_t offset;
    uint32_t size;
  };

  // Reads the header, and stands at the first certificate.
  static Result<MasterList> start(std::FILE* file);
  MasterList(std::FILE* file, Extent extent) : file_(file), extent_(extent) {}

  Extent extent() const { return extent_; }

  // The DER of the next certificate that matches, or ICAO_ML_CERTIFICATE_NOT_FOUND. Calling again
  // goes on from there: a link certificate has the same subject and key identifier as its root.
  Result<Bytes> next(const SearchCriteria& criteria = {});

 private:
  Status read_certificate(Bytes& certificate);

  std::FILE* file_;
  Extent extent_;
};

// A master list that owns its stream.
struct MasterListFile {
  static Result<MasterListFile> open(const std::string& path);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
  MasterList list;
};

}  // namespace qor::mrtd
