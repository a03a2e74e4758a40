#include "tls/handshake/prf.hpp"

#include "base/byte_writer.hpp"
#include "crypto/hmac.hpp"
#include "tls/protocol.hpp"

namespace qor::tls {

void mix_p_hash(crypto::Hash hash, ByteView secret, const Seed& seed, ByteSpan output) {
  const Bytes whole = ByteWriter{}.bytes(seed.label).bytes(seed.first).bytes(seed.second).take();
  crypto::Hmac hmac{hash, secret};
  Bytes chain = whole;
  for (size_t done = 0; done < output.size();) {
    chain = hmac.update(chain).finish();
    const Bytes block = hmac.update(chain).update(whole).finish();
    for (const uint8_t byte : at_most(block, output.size() - done)) output[done++] ^= byte;
  }
}

Bytes prf(uint16_t version, crypto::Hash hash, ByteView secret, const Seed& seed, size_t size) {
  Bytes output(size);
  if (is_version_12(version)) {
    mix_p_hash(hash, secret, seed, output);
  } else {
    const size_t half = (secret.size() + 1) / 2;
    mix_p_hash(crypto::Hash::Md5, secret.first(half), seed, output);
    mix_p_hash(crypto::Hash::Sha1, secret.last(half), seed, output);
  }
  return output;
}

}  // namespace qor::tls
