/*
 * Puts the parser, the PEM reader and the hashes behind plain pointers and numbers for C callers.
 * Failure shows as null, 0 or unfilled fields instead of an error type.
 */
#include "tls/x509/x509_api.hpp"

#include "base/ber.hpp"
#include "base/byte_writer.hpp"
#include "base/text.hpp"
#include "tls/api_buffers.hpp"
#include "tls/x509/algorithms.hpp"
#include "tls/x509/description.hpp"
#include "tls/x509/parser.hpp"

namespace qor::tls::api {

bool parse_into(Context* context, tls_certificate& certificate, ByteView der, int mode) {
  // A negative mode asks for a private key, and the context then plays no part.
  return mode < 0 ? parse_private_key(der, certificate)
                  : read_certificate(context, der, certificate);
}

tls_certificate* parse(Context* context, ByteView der, int mode) {
  OwnedCertificate certificate = new_certificate();
  // The verdict is not passed on: the caller gets the object either way and owns it after
  // release().
  parse_into(context, *certificate, der, mode);
  return certificate.release();
}

uint32_t read_length(ByteView bytes, uint32_t& header_size) {
  ByteReader reader{bytes};
  const auto length = ber::read_length(reader);
  // A header size of 0 marks a length that could not be read, which a returned 0 alone could not
  // tell from a true length of 0.
  header_size = length ? static_cast<uint32_t>(reader.position()) : 0;
  return length.value_or(0);
}

// The path 1 2 3 0 is within 1 2 0, because the prefix reaches its end first. The path 1 0 is not:
// its 0 differs from 2, which also keeps the loop from running past the end of the path.
bool is_within(const uint32_t* path, const uint32_t* prefix) {
  if (!path || !prefix) return false;
  while (*prefix != 0 && *path == *prefix) ++path, ++prefix;
  return *prefix == 0;
}

bool starts_alike(ByteView a, ByteView b) { return starts_with(a, b) || starts_with(b, a); }

uint8_t* decode_pem(ByteView text, int index, uint32_t& length) {
  length = 0;
  const std::vector<Bytes> blocks = pem_blocks(text);
  // A block that did not decode is empty, and is answered like an index out of range.
  if (index < 0 || static_cast<size_t>(index) >= blocks.size() || blocks[index].empty()) {
    return nullptr;
  }
  return hand_out(blocks[index], length);
}

void decode_group(FixedView<4> values, std::span<uint8_t, 3> bytes) {
  uint32_t bits = 0;
  // Packs four 6-bit values into 24 bits: 1, 2, 3, 4 give 0x0420C4, so the bytes 04 20 C4. Higher
  // bits of a value are dropped.
  for (const uint8_t value : values) bits = bits << 6 | (value & 0x3FU);
  copy_bytes(ByteWriter{}.be24(bits), bytes);
}

void set_algorithm(Context* context, uint32_t& field, ByteView oid) {
  // The field is set even if the algorithm is refused.
  field = algorithm_id(oid);
  if (context && is_refused_algorithm(oid)) context->broken = true;
}

uint8_t* compute_hash(uint32_t algorithm, ByteView data) {
  const auto hash = hash_of_algorithm(algorithm);
  return hash ? crypto::hash_to_heap(*hash, data) : nullptr;
}

size_t hash_size(uint32_t algorithm) {
  const auto hash = hash_of_algorithm(algorithm);
  return hash ? crypto::digest_size(*hash) : 0;
}

char* describe(const tls_certificate& certificate, std::span<char> buffer) {
  if (!buffer.empty()) copy_text(as_text(tls::describe(certificate)), buffer);
  return buffer.data();
}

int clear_certificates(Context& context) {
  context.roots.clear();
  context.identity.rsa_key.reset();
  context.identity.ec_key.reset();
  context.negotiation.server_chain.clear();
  return 0;
}

bool has_private_key(const Context& context) {
  return context.identity.rsa_key || context.identity.ec_key;
}

}  // namespace qor::tls::api
