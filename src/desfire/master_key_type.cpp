#include "desfire/master_key_type.hpp"

#include "iso14443_4/desfire_host/key_commands.hpp"
#include "iso14443_4/desfire_host/outcome.hpp"

namespace qor::desfire {
namespace {

namespace host = desfire_host;

constexpr uint8_t kMasterKey = 0;
constexpr uint8_t kAesKeyVersion = 0x42;

host::Key blank_des_key() { return host::Key::des(ByteArray<8>{}); }
host::Key blank_aes_key(uint8_t version = 0) { return host::Key::aes(ByteArray<16>{}, version); }

int replace_master_key(Reader& reader, const host::Key& old_key, const host::Key& new_key) {
  host::Session card;
  // Only to see that a card answers. It may well keep its settings to itself.
  const auto settings = host::get_key_settings(reader, card);
  if (!settings && !host::is_refusal(settings.error())) return host::outcome(settings);

  // The way back from AES opens with a DES attempt, which such a card turns down.
  if (!old_key.legacy()) static_cast<void>(host::authenticate(reader, card, kMasterKey, new_key));

  const Status authenticated = host::authenticate(reader, card, kMasterKey, old_key);
  if (!authenticated) return host::authentication_outcome(authenticated);
  return host::outcome(host::change_key(reader, card, kMasterKey, new_key));
}

QOR_STATUS convert(Reader& reader, const host::Key& old_key, const host::Key& new_key) {
  if (const Status started = start_block_channel(reader); !started) return started.error();
  const int outcome = replace_master_key(reader, old_key, new_key);
  static_cast<void>(stop_block_channel(reader));
  return static_cast<QOR_STATUS>(outcome);
}

}  // namespace

QOR_STATUS master_key_to_aes(Reader& reader) {
  return convert(reader, blank_des_key(), blank_aes_key(kAesKeyVersion));
}

QOR_STATUS master_key_to_des(Reader& reader) {
  return convert(reader, blank_aes_key(), blank_des_key());
}

}  // namespace qor::desfire
