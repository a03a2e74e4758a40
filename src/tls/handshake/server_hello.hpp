// ServerHello (RFC 5246, 7.4.1.3).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

struct ServerHello {
  uint16_t version = 0;
  ByteArray<kRandomSize> random{};
  ByteView session_id;
  uint16_t suite_id = 0;
  uint8_t compression = 0;

  std::optional<ByteView> renegotiation_info;
  ByteView groups;
  ByteView protocols;
  // False when the last extension is cut short. It is passed over, and is no error.
  bool ends_evenly = true;
};

Result<ServerHello> parse_server_hello(ByteView body);
Status on_server_hello(Context& context, ByteView body);

// Whether this context can run the suite, offered or not.
bool is_supported(const Context& context, uint16_t suite_id);
bool has_protocol(const Context& context, std::string_view name);

}  // namespace qor::tls
