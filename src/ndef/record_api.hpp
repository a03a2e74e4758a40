// The record encoder, for callers who describe a record in an ndef_record.
#pragma once

#include <qor/lowlevel/ndef_record.h>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::ndef {

Status encode_described(const ndef_record& described, ByteSpan out, uint32_t& size,
                        uint32_t* payload_offset = nullptr);

}  // namespace qor::ndef
