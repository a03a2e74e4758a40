#include "tls/handshake/key_schedule.hpp"

#include "base/byte_writer.hpp"

namespace qor::tls {

Bytes prf(const Context& context, ByteView secret, const Seed& seed, size_t size) {
  return prf(context.version, context.suite().prf_hash(), secret, seed, size);
}

Status derive_master_secret(Context& context) {
  Negotiation& agreed = context.negotiation;
  if (agreed.premaster_secret.empty()) return fail(kFailed);
  agreed.master_secret = Bytes{};
  if (!is_known_version(context.version)) return fail(kFailed);
  const Seed seed{as_bytes("master secret"), agreed.client_random, agreed.server_random};
  agreed.master_secret =
      prf(context, std::exchange(agreed.premaster_secret, Bytes{}), seed, kMasterSecretSize);
  return {};
}

Status expand_keys(Context& context) {
  Negotiation& agreed = context.negotiation;
  const Suite& suite = context.suite();
  if (agreed.master_secret.empty() || suite.key_size == 0) return fail(kFailed);

  const bool cbc = suite.bulk == Bulk::Cbc;
  const size_t mac_size = cbc ? suite.mac_size : 0;
  const size_t iv_size = cbc ? crypto::kAesBlockSize : GcmProtection::kSaltSize;
  const Seed seed{as_bytes("key expansion"), agreed.server_random, agreed.client_random};
  const Bytes block =
      prf(context, agreed.master_secret, seed, 2 * (mac_size + suite.key_size + iv_size));

  // Each item comes twice: the client's, and then the server's.
  const auto share = [&](size_t side) {
    const auto item = [&](size_t sizes_before, size_t size) {
      return to_bytes(ByteView{block}.subspan(2 * sizes_before + side * size, size));
    };
    return TrafficKeys{.mac_key = item(0, mac_size),
                       .key = item(mac_size, suite.key_size),
                       .iv = item(mac_size + suite.key_size, iv_size)};
  };
  agreed.client_keys = share(0);
  agreed.server_keys = share(1);
  QOR_CHECK(prepare_ciphers(context));
  if (context.exportable) {
    agreed.exported_keys =
        ByteWriter{}.bytes(agreed.client_keys.key).bytes(agreed.server_keys.key).take();
  }
  return {};
}

Status derive_keys(Context& context) {
  QOR_CHECK(derive_master_secret(context));
  return expand_keys(context);
}

Status prepare_ciphers(Context& context) {
  QOR_TRY(sending, make_protection(context.suite().bulk, context.negotiation.client_keys));
  QOR_TRY(receiving, make_protection(context.suite().bulk, context.negotiation.server_keys));
  context.local.prepare(std::move(sending));
  context.remote.prepare(std::move(receiving));
  return {};
}

}  // namespace qor::tls
