#include "tls/handshake/keys_api.hpp"

#include "tls/handshake/message.hpp"

namespace qor::tls::api {
namespace {

using Transform = Result<Bytes> (CbcProtection::*)(ByteView);

Status transform(CbcProtection* cbc, Transform operation, ByteView input, ByteSpan output) {
  const Result<Bytes> result = cbc ? (cbc->*operation)(input) : fail(kFailed);
  std::ranges::fill(output, 0);
  if (result) copy_bytes(*result, output);
  return status_of(result);
}

void replace_key(const Suite& suite, TrafficKeys& keys, ByteView key, ByteView iv) {
  keys.key = to_bytes(key);
  if (suite.bulk != Bulk::Cbc) return;
  keys.iv = to_bytes(iv);
  keys.mac_key.resize(crypto::digest_size(mac_hash(suite.mac_size)));
}

}  // namespace

void prf(const Context& context, ByteSpan output, ByteView secret, const Seed& seed) {
  if (!secret.empty()) copy_bytes(tls::prf(context, secret, seed, output.size()), output);
}

void mix_p_hash(uint32_t hash, size_t hash_size, ByteSpan output, ByteView secret,
                const Seed& seed) {
  const auto known = crypto::hash_from_number(hash);
  if (known && crypto::digest_size(*known) == hash_size) {
    tls::mix_p_hash(*known, secret, seed, output);
  }
}

bool compute_keys(Context& context, size_t size) {
  if (size < kMasterSecretSize || !derive_master_secret(context)) return false;
  static_cast<void>(expand_keys(context));  // not yet possible while no suite is chosen
  return true;
}

Status create_ciphers(Context& context, ByteView local_key, ByteView local_iv, ByteView remote_key,
                      ByteView remote_iv) {
  if (context.suite().bulk == Bulk::Cbc && (local_iv.empty() || remote_iv.empty())) {
    return fail(kFailed);
  }
  replace_key(context.suite(), context.negotiation.client_keys, local_key, local_iv);
  replace_key(context.suite(), context.negotiation.server_keys, remote_key, remote_iv);
  return prepare_ciphers(context);
}

Status encrypt(Context& context, ByteView input, ByteSpan output) {
  return transform(context.local.cbc(), &CbcProtection::encrypt, input, output);
}

Status decrypt(Context& context, ByteView input, ByteSpan output) {
  return transform(context.remote.cbc(), &CbcProtection::decrypt, input, output);
}

void release_ciphers(Context& context) {
  context.local = {};
  context.remote = {};
}

size_t record_mac(Direction& direction, FixedView<kRecordHeaderSize> header, ByteView content,
                  ByteSpan mac) {
  CbcProtection* cbc = direction.cbc();
  const auto fields = read_record_header(header);
  if (!cbc || !fields) return 0;
  const Bytes value = cbc->mac({direction.sequence(), fields->type, fields->version}, content);
  return value.size() == mac.size() ? copy_bytes(value, mac) : 0;
}

void ensure_hash(Context& context) {
  if (!context.negotiation.hash) context.negotiation.hash.emplace();
}

size_t read_hash(const Context& context, ByteSpan output) {
  const auto digest = handshake_digest(context);
  if (!digest) return 0;
  copy_bytes(*digest, output);
  return digest->size();
}

size_t end_hash(Context& context, ByteSpan output) {
  const size_t size = read_hash(context, output);
  context.negotiation.hash.reset();
  return size;
}

int mac_hash_number(const Context& context) {
  const size_t size = context.suite().mac_size;
  return size == 0 ? QOR_TLS_FAILED : static_cast<int>(mac_hash(size));
}

}  // namespace qor::tls::api
