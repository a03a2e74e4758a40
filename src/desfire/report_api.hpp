// For the exports that deliver the card's verdict even when they fail.
#pragma once

#include "desfire/exchange.hpp"

namespace qor::desfire {

struct ReportOutputs {
  uint16_t& card_status;
  uint16_t& exec_time;

  // Writes nothing when the reply holds no report.
  Status store(const Reply& reply) const {
    QOR_TRY(report, reply.report());
    card_status = report.card_status;
    exec_time = report.exec_time;
    return {};
  }
};

}  // namespace qor::desfire
