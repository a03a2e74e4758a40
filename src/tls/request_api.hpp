// The C shapes of the HTTPS request and of the card's part in it.
#pragma once

#include "tls/request.hpp"

namespace qor::tls::api {

Status request(uint8_t*& response, uint32_t& response_length, const Request& request, ByteView pin);
// For a null argument: the outputs are cleared all the same.
QOR_STATUS refuse_request(uint8_t*& response, uint32_t& response_length);

bool decompress(ByteView value, uint8_t*& output, uint32_t& output_length);
Status sign_on_card(ByteView input, ByteSpan output, uint32_t& output_length);

}  // namespace qor::tls::api
