#include "desfire/contents_api.hpp"

namespace qor::desfire {
namespace {

constexpr size_t kReaderIdSize = 16;
constexpr size_t kMacSize = 8;
constexpr size_t kTransMacSize = 2 * kReaderIdSize + sizeof(uint32_t) + kMacSize;

Status expect_size(const Reply& reply, size_t size) {
  if (reply.bytes.size() != size) return fail(QOR_PARAMETERS_ERROR);
  return {};
}

void store(FixedView<kTransMacSize> answer, const TransMacOutputs& outputs) {
  copy_bytes(answer.first<kReaderIdSize>(), outputs.reader_id);
  copy_bytes(answer.subspan<kReaderIdSize, kReaderIdSize>(), outputs.previous_reader_id);
  outputs.counter[0] = little_endian(answer.subspan<2 * kReaderIdSize, sizeof(uint32_t)>());
  copy_bytes(answer.last<kMacSize>(), outputs.mac);
}

}  // namespace

Status deliver_read(const Result<Reply>& reply, Surplus surplus, ReportOutputs report) {
  if (!reply) return fail(reply.error());
  Status stored = report.store(*reply);
  return surplus == Surplus::Refused ? expect_size(*reply, Report::kSize) : stored;
}

Status deliver_commit(const Result<Reply>& reply, ReportOutputs report,
                      const TransMacOutputs& trans_mac) {
  if (!reply) return fail(reply.error());
  if (!trans_mac.wanted()) {
    QOR_CHECK(expect_size(*reply, Report::kSize));
    return report.store(*reply);
  }
  // A refusal comes without a MAC. The caller still learns its reason, and finds no older MAC.
  static_cast<void>(report.store(*reply));
  store(ByteArray<kTransMacSize>{}, trans_mac);
  QOR_CHECK(expect_size(*reply, Report::kSize + kTransMacSize));
  store(reply->data().first<kTransMacSize>(), trans_mac);
  return {};
}

}  // namespace qor::desfire
