// The client's handshake as a state machine (RFC 5246, 7.3).
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

// Queues a ClientHello, and gives its size.
Result<size_t> start_handshake(Context& context);

// The content of a handshake record. Messages may span records. Gives the content's size, or 0 when
// it ends inside a message, or 1 when it has started a renegotiation.
Result<size_t> receive_handshake(Context& context, ByteView content, ChainCheck check);

Status receive_change_cipher_spec(Context& context, ByteView content);

bool is_due(const Context& context, Message type);
// One step and no more: checks that the message is due, takes it in, and moves the state on.
Status accept_message(Context& context, Message type, ByteView body);

}  // namespace qor::tls
