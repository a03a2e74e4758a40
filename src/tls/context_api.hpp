// The C shapes of a context and of its record layer.
#pragma once

#include "tls/record/sending.hpp"
#include "tls/record/stream.hpp"

namespace qor::tls::api {

void reset(Context& context);
void make_exportable(Context& context, bool on);
int established(const Context& context);
int offload_to_kernel(const Context& context);

// `count` is as the caller gave it, which shows a null pointer.
int consume(Context& context, ByteView bytes, int count, ChainCheck check);
size_t add_application_data(Context& context, ByteView bytes);

const uint8_t* queued_bytes(Context& context, uint32_t& length);
const uint8_t* queued_record(Context& context, uint32_t& length, uint32_t offset);

void sleep_at_random(Context* context, uint32_t limit_us);

inline Level level(bool fatal) { return fatal ? Level::Fatal : Level::Warning; }

}  // namespace qor::tls::api
