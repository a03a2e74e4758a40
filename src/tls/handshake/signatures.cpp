#include "tls/handshake/signatures.hpp"

#include "base/ber.hpp"
#include "base/byte_writer.hpp"
#include "base/hex.hpp"
#include "crypto/rsa.hpp"
#include "crypto/signature.hpp"

namespace qor::tls {
namespace {

using crypto::Hash;

struct NamedHash {
  HashId id;
  Hash hash;
  std::string_view oid;
};

constexpr NamedHash kHashes[] = {
    {kMd5, Hash::Md5, "2A864886F70D0205"},         {kSha1, Hash::Sha1, "2B0E03021A"},
    {kSha256, Hash::Sha256, "608648016503040201"}, {kSha384, Hash::Sha384, "608648016503040202"},
    {kSha512, Hash::Sha512, "608648016503040203"},
};

Result<NamedHash> find_hash(uint32_t id) {
  for (const NamedHash& entry : kHashes) {
    if (entry.id == id) return entry;
  }
  return fail(kFailed);
}

}  // namespace

Result<Signed> read_signed(ByteReader& bytes) {
  QOR_TRY(hash_id, bytes.u8());
  QOR_TRY(algorithm, bytes.u8());
  QOR_TRY(signature, bytes.counted(2));
  if (signature.empty()) return fail(bytes.error());
  return Signed{hash_id, algorithm, signature};
}

Result<Bytes> digest_info(uint32_t hash_id, ByteView data) {
  const bool pair = hash_id == kMd5Sha1;
  QOR_TRY(named, find_hash(pair ? uint32_t{kSha1} : hash_id));
  Bytes digest = pair ? crypto::hash(Hash::Md5, data) : Bytes{};
  append(digest, crypto::hash(named.hash, data));

  ByteWriter algorithm;
  algorithm.bytes(ber::encode(ber::kOid, from_hex(named.oid))).bytes(ber::encode(ber::kNull, {}));
  return ber::encode(ber::kSequence, ByteWriter{}
                                         .bytes(ber::encode(ber::kSequence, algorithm))
                                         .bytes(ber::encode(ber::kOctetString, digest)));
}

Result<Bytes> sign(const Context& context, uint32_t hash_id, ByteView data) {
  if (!context.identity.rsa_key) return fail(kFailed);
  QOR_TRY(input, digest_info(hash_id, data));
  QOR_TRY(key, crypto::RsaPrivateKey::from_der(view(context.identity.rsa_key->der)));
  return key.sign_pkcs1(input);
}

Result<crypto::PublicKey> peer_key(const Context& context) {
  const Certificates& chain = context.negotiation.server_chain;
  if (chain.empty()) return fail(kFailed);
  return crypto::PublicKey::from_key_info(view(chain.front()->der));
}

bool peer_has_signed(const Context& context, uint32_t hash_id, ByteView signature, ByteView data) {
  const auto named = find_hash(hash_id);
  const auto key = peer_key(context);
  return named && key &&
         crypto::verify_pkcs1(*key, named->hash, crypto::hash(named->hash, data), signature);
}

}  // namespace qor::tls
