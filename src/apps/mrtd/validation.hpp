// Passive authentication (ICAO 9303 part 11, 5.1). A document is genuine when four links hold:
//
//   data groups  <-  security object  <-  signed attributes  <-  Document Signer  <-  CSCA
#pragma once

#include "apps/mrtd/channel.hpp"
#include "apps/mrtd/report.hpp"

namespace qor::mrtd {

// Only `status` says whether the document is genuine. The flags say how far the checks came, and
// leave out the last link.
struct Verdict {
  Status status = fail(MRTD_WRONG_SOD_DATA);
  bool document_integrity = false;  // the first three links hold
  bool csca_root_validity = false;  // the CSCA was found, and its own signature is good
};

Verdict validate(Channel& channel, std::string_view csca_folder, Report& report);

}  // namespace qor::mrtd
