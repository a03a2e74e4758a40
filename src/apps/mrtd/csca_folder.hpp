// The trust anchors: a folder of certificate files and master lists (*.ml).
#pragma once

#include "apps/crypto/certificate.hpp"
#include "apps/mrtd/report.hpp"

namespace qor::mrtd {

// How a Document Signer's certificate names the CSCA that issued it.
struct Issuer {
  ByteView name;
  ByteView key_id;  // empty when it gives none
};

// The first root certificate that has this name and key identifier, or MRTD_VERIFY_CSCA_NOT_EXIST.
// Files that cannot be read are reported and passed over.
Result<Bytes> find_csca(std::string_view folder, const Issuer& issuer, Report& report);

}  // namespace qor::mrtd
