// The first link of passive authentication: the data groups against the security object's hashes.
#pragma once

#include "apps/mrtd/channel.hpp"
#include "apps/mrtd/report.hpp"
#include "apps/mrtd/security_object.hpp"

namespace qor::mrtd {

// Whether the groups are what the security object says. A failure ends the validation.
Result<bool> groups_match(Channel& channel, ByteView com, const SecurityObject& sod,
                          Report& report);

}  // namespace qor::mrtd
