// The C shapes of the handshake's messages and settings.
#pragma once

#include <functional>

#include "tls/handshake/certificate_list.hpp"
#include "tls/handshake/certificate_verify.hpp"
#include "tls/handshake/client_hello.hpp"
#include "tls/handshake/client_key_exchange.hpp"
#include "tls/handshake/finished.hpp"
#include "tls/handshake/machine.hpp"
#include "tls/handshake/message.hpp"
#include "tls/handshake/server_hello.hpp"
#include "tls/handshake/server_key_exchange.hpp"
#include "tls/record/packet_api.hpp"

namespace qor::tls::api {

bool set_server_name(Context& context, std::string_view name);
int add_protocol(Context& context, std::string_view name);

// The message as it is, or sealed into records.
tls_packet* build(Context& context, const Result<Bytes>& message, bool bare = false);

// These take a message after its type byte. They give its size, or 0 while it is not whole.
using BodyHandler = std::function<Status(Context&, ByteView body)>;
int parse_with(const BodyHandler& handler, Context& context, ByteView message);
int parse_hello(Context& context, ByteView message);
int parse_finished(Context& context, ByteView message);
int parse_verify(Context& context, ByteView message);

int parse_signature(ByteView bytes, int& hash_id, int& algorithm, const uint8_t*& signature,
                    int& signature_length);

void draw_session_id(Context& context);
bool is_forward_secret(const Context& context, uint16_t suite_id);
int choose_suite(const Context& context, ByteView list, int* fallback);

}  // namespace qor::tls::api
