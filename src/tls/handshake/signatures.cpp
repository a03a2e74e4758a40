/*
 * Makes and checks the RSA signatures of the handshake. Signing wraps a digest in a DigestInfo and
 * gives that to our private key. Checking takes the key from the peer's first certificate and
 * passes the bare digest to verify_pkcs1 with the name of its hash. Both look the hash up in the
 * same table.
 */
#include "tls/handshake/signatures.hpp"

#include "apps/crypto/oids.hpp"
#include "base/ber.hpp"
#include "base/byte_writer.hpp"
#include "crypto/rsa.hpp"
#include "crypto/signature.hpp"

namespace qor::tls {
namespace {

using crypto::Hash;

// MD5 (1.2.840.113549.2.5), which the shared lists leave out.
constexpr uint8_t kMd5Oid[] = QOR_OID_BYTES(0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 2, 5);

struct NamedHash {
  HashId id;
  Hash hash;
  ByteView oid;  // the whole element
};

constexpr NamedHash kHashes[] = {
    {kMd5, Hash::Md5, kMd5Oid},           {kSha1, Hash::Sha1, oid::sha1},
    {kSha256, Hash::Sha256, oid::sha256}, {kSha384, Hash::Sha384, oid::sha384},
    {kSha512, Hash::Sha512, oid::sha512},
};

Result<NamedHash> find_hash(uint32_t id) {
  const NamedHash* found = std::ranges::find(kHashes, id, &NamedHash::id);
  // The id may come straight from the peer, so one that is not listed, such as 3, is an ordinary
  // failure.
  if (found == std::end(kHashes)) return fail(kFailed);
  return *found;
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
  algorithm.bytes(named.oid).bytes(ber::encode(ber::kNull, {}));
  // For SHA-256, 15 bytes of algorithm and 34 of octet string make 49, and the outer header brings
  // that to 51.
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
  // front() needs a certificate, so an empty chain has to fail here.
  if (chain.empty()) return fail(kFailed);
  return crypto::PublicKey::from_key_info(view(chain.front()->der));
}

// An unlisted hash, a missing or unreadable certificate and a wrong signature all give false. MD5
// is in the table, so a caller that will not take it must refuse it first, as check_signature
// does.
bool peer_has_signed(const Context& context, uint32_t hash_id, ByteView signature, ByteView data) {
  const auto named = find_hash(hash_id);
  const auto key = peer_key(context);
  return named && key &&
         crypto::verify_pkcs1(*key, named->hash, crypto::hash(named->hash, data), signature);
}

}  // namespace qor::tls
