#include "tls/request_api.hpp"

#include "tls/api_buffers.hpp"
#include "tls/credentials.hpp"
#include "tls/gids.hpp"

namespace qor::tls::api {
namespace {

void clear_outputs(uint8_t*& response, uint32_t& response_length) {
  tls_qor_status = 0;
  response = nullptr;
  response_length = 0;
}

}  // namespace

Status request(uint8_t*& response, uint32_t& response_length, const Request& request,
               ByteView pin) {
  clear_outputs(response, response_length);
  if (!pin.empty()) QOR_CHECK(set_pin(pin));
  const Outcome outcome = https_get(request);
  if (outcome.response) response = hand_out(*outcome.response, response_length);
  return outcome.status;
}

QOR_STATUS refuse_request(uint8_t*& response, uint32_t& response_length) {
  clear_outputs(response, response_length);
  return QOR_PARAMETERS_ERROR;
}

bool decompress(ByteView value, uint8_t*& output, uint32_t& output_length) {
  output = nullptr;
  output = hand_out(gids::decompress(value), output_length);
  return output != nullptr;
}

Status sign_on_card(ByteView input, ByteSpan output, uint32_t& output_length) {
  QOR_TRY(signature, gids::sign(Reader::default_reader(), held_pin(), input));
  if (!store(signature, output, output_length)) return fail(QOR_BUFFER_SIZE_EXCEEDED);
  return {};
}

}  // namespace qor::tls::api
