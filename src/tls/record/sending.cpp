/*
 * Seals application data and alerts with the local direction's keys and adds them to the context's
 * output queue, where they wait to be fetched. Once context.broken is set, no close_notify is
 * sent.
 */
#include "tls/record/sending.hpp"

namespace qor::tls {

Result<size_t> queue(Context& context, const Result<Bytes>& records) {
  if (!records) return fail(records.error());
  context.output.push(*records);
  return records->size();
}

Result<size_t> send_data(Context& context, ByteView data) {
  if (!context.established() || !context.local.is_protected()) return fail(kUnexpected);
  if (data.empty()) return fail(kFailed);
  // Of 20000 bytes this takes 16384, and the caller must come back with the other 3616.
  const ByteView taken = at_most(data, kMaxContentSize);
  QOR_CHECK(context.local.seal(Content::ApplicationData, context.version, taken, context.output));
  return taken.size();
}

Result<Bytes> seal_alert(Context& context, Level level, Alert alert) {
  // Set before sealing, so the context is broken even if no alert can be made.
  if (level == Level::Fatal) context.broken = true;
  return context.local.seal(Content::Alert, context.version,
                            ByteArray<2>{wire(level), wire(alert)});
}

void send_alert(Context& context, Level level, Alert alert) {
  if (!queue(context, seal_alert(context, level, alert))) context.broken = true;
}

void send_close_notify(Context& context) {
  if (context.broken) return;
  context.broken = true;
  send_alert(context, Level::Warning, Alert::CloseNotify);
}

}  // namespace qor::tls
