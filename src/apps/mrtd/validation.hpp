// Passive authentication (ICAO 9303 part 11, 5.1). A document is genuine when four links hold:
//
//   data groups  <-  security object  <-  signed attributes  <-  Document Signer  <-  CSCA
#pragma once

#include "apps/mrtd/channel.hpp"
#include "apps/mrtd/report.hpp"

namespace qor::mrtd {

// `status` is a success exactly when both flags are set.
struct Verdict {
  Status status = fail(MRTD_WRONG_SOD_DATA);
  bool document_integrity = false;  // the first three links hold
  bool csca_root_validity = false;  // the last one holds, and the CSCA's own signature is good
};

Verdict validate(Channel& channel, std::string_view csca_folder, Report& report);

}  // namespace qor::mrtd
