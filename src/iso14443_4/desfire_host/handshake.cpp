/*
 * Computes the host's half of the mutual authentication: respond() recovers the card's nonce and
 * answers with its own nonce plus the card's rotated one, and accepts() checks the echo. accepts()
 * and session_key() use the nonces that respond() stored, so respond() must come first.
 */
#include "iso14443_4/desfire_host/handshake.hpp"

#include "base/byte_writer.hpp"
#include "crypto/compare.hpp"
#include "crypto/random.hpp"
#include "iso14443_4/desfire_host/byte_strings.hpp"

namespace qor::desfire_host {

Result<Bytes> Handshake::respond(ByteView challenge, QOR_STATUS malformed) {
  if (challenge.size() != key_.nonce_size()) return fail(malformed);
  rnd_b_ = chain(challenge, Direction::Receive, Operation::Decipher);
  rnd_a_.resize(key_.nonce_size());
  QOR_CHECK(crypto::fill_random(rnd_a_));
  // A legacy card only enciphers, so the host's decipherment is what the card's own operation
  // undoes.
  return chain(ByteWriter{}.bytes(rnd_a_).bytes(rotated_left(rnd_b_)), Direction::Send,
               scheme_ == Scheme::Legacy ? Operation::Decipher : Operation::Encipher);
}

bool Handshake::accepts(ByteView proof) {
  if (proof.size() < key_.nonce_size()) return false;
  const Bytes echo = chain(proof.first(key_.nonce_size()), Direction::Receive, Operation::Decipher);
  return crypto::constant_time_equal(echo, rotated_left(rnd_a_));
}

Bytes Handshake::chain(ByteView message, Direction direction, Operation operation) {
  if (scheme_ == Scheme::Legacy) iv_ = {};
  Bytes result = to_bytes(message);
  chain_blocks(key_, iv_, result, direction, operation);
  return result;
}

}  // namespace qor::desfire_host
