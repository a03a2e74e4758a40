// Outgoing records. A seal_ function gives the bytes; a send_ function queues them.
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// Takes at most one record's worth, and says how much that was.
Result<size_t> send_data(Context& context, ByteView data);

// A fatal alert breaks the context.
Result<Bytes> seal_alert(Context& context, Level level, Alert alert);
void send_alert(Context& context, Level level, Alert alert);
// Ends the connection in an orderly way, unless it is broken already.
void send_close_notify(Context& context);

// Queues a fatal alert and gives the failure, for the caller to return.
inline auto refuse(Context& context, Alert alert, QOR_STATUS error) {
  send_alert(context, Level::Fatal, alert);
  return fail(error);
}

// Gives the count of bytes queued.
Result<size_t> queue(Context& context, const Result<Bytes>& records);

}  // namespace qor::tls
