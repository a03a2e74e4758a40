// What all handshake messages share: the header, and their place in the hash and the transcript.
#pragma once

#include "tls/context.hpp"

namespace qor::tls {

Bytes make_message(Message type, ByteView body);

// Adds to the running hash, and starts it if need be. Versions before 1.2 keep none.
void hash_message(Context& context, ByteView message);
// The running hash in the suite's algorithm, or kFailed when there is none.
Result<Bytes> handshake_digest(const Context& context);

// Adds to both the hash and the transcript.
void note_message(Context& context, ByteView message);
// Notes a message of ours, and puts it into as many records as it needs.
Result<Bytes> seal_message(Context& context, const Result<Bytes>& message);

}  // namespace qor::tls
