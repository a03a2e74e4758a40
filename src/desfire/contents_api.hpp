// Judges the answers of contents.hpp and hands them to the caller.
#pragma once

#include "desfire/contents.hpp"
#include "desfire/report_api.hpp"

namespace qor::desfire {

// Whether the answer to a read may hold more than the report.
enum class Surplus { Ignored, Refused };

Status deliver_read(const Result<Reply>& reply, Surplus surplus, ReportOutputs report);

// All four are empty where no transaction MAC was asked for.
struct TransMacOutputs {
  ByteSpan reader_id;
  ByteSpan previous_reader_id;
  std::span<uint32_t> counter;
  ByteSpan mac;

  bool wanted() const { return !mac.empty(); }
};

constexpr uint8_t trans_mac_option(uint8_t commit_reader_id) {
  return commit_reader_id != 0 ? QOR_DESFIRE_TRANS_MAC_WITH_READER_ID : QOR_DESFIRE_TRANS_MAC;
}

// For the operations that end in a commit. An answer of another length than was asked for is
// QOR_PARAMETERS_ERROR.
Status deliver_commit(const Result<Reply>& reply, ReportOutputs report,
                      const TransMacOutputs& trans_mac = {});

}  // namespace qor::desfire
