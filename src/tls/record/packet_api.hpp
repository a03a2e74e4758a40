// The tls_packet of the C API: a record or a message that an application puts together itself.
#pragma once

#include "tls/context.hpp"

namespace qor::tls::api {

// Null for a failure.
tls_packet* make_packet(Context* context, const Result<Bytes>& bytes);
tls_packet* create_record(Context* context, uint8_t type, uint16_t version, int size_hint);
tls_packet* create_message(Context* context, uint8_t type);
void destroy_packet(tls_packet* packet);

int append_bytes(tls_packet& packet, ByteView bytes);
int append_number(tls_packet& packet, uint32_t number, size_t width);

void finish_record(tls_packet& packet);
// Destroys the packet, whatever comes of it.
int queue_packet(tls_packet* packet);

tls_packet* build_data(Context& context, ByteView data);

}  // namespace qor::tls::api
