#include "iso14443_4/mifare_plus/keys.hpp"

#include "card/mifare/key.hpp"
#include "iso14443_4/card_reply.hpp"

namespace qor::mifare_plus {
namespace {

constexpr Command kAuthenticate{0x6A};
constexpr Command kWrite{0x6B};
constexpr Command kReadUid{0x6C};

constexpr uint8_t kSelectKeyA = 1;
constexpr uint8_t kSelectKeyB = 2;

bool is_given(const Key& key) { return key.source == Key::Source::Given; }

Request request(Command code, const Key& key, bool key_b = false) {
  return {code, low_byte(static_cast<uint8_t>(key.source) | (key_b ? 1 : 0)), key.index};
}

struct Write {
  Address target;
  Address authentication;
  bool key_b = false;
};

Status write(Reader& reader, Write where, const Key& key, const Key& value) {
  Block block;
  block.le16(where.target).bytes(value.bytes).le16(where.authentication);
  if (key.source == Key::Source::Sam) block.u8(value.index);
  if (is_given(key)) block.bytes(key.bytes);
  return reader.send(request(kWrite, key, where.key_b), block);
}

}  // namespace

Status authenticate(Reader& reader, Address address, const Key& key) {
  Block block;
  block.le16(address);
  if (is_given(key)) block.bytes(key.bytes);
  return reader.send(request(kAuthenticate, key), block);
}

Status change_card_key(Reader& reader, Address target, const Key& key, const Key& new_key) {
  const Address authentication = target == kMasterKey ? kMasterKey : kConfigurationKey;
  return write(reader, {target, authentication}, key, new_key);
}

Status change_sector_key(Reader& reader, SectorKeyChange change, const Key& key,
                         const Key& new_key) {
  const bool key_b = change.auth_mode == (is_given(key) ? mifare::kAesKeyB : mifare::kKeyB);
  const bool key_a = change.auth_mode == (is_given(key) ? mifare::kAesKeyA : mifare::kKeyA);
  if (!key_a && !key_b) return fail(QOR_PARAMETERS_ERROR);

  // With a key of its own or of the SAM, the reader is always given the address of key B.
  const Address authentication = sector_key(change.sector, key_b || !is_given(key));
  const bool selected = change.key_select == kSelectKeyA || change.key_select == kSelectKeyB;
  const Address target =
      selected ? sector_key(change.sector, change.key_select == kSelectKeyB) : authentication;
  return write(reader, {target, authentication, key_b}, key, new_key);
}

Status set_field_configuration(Reader& reader, const Key& key, bool option1, bool option2) {
  const auto flag = [](bool on) { return low_byte(on ? 0xAA : 0x55); };
  const ByteArray<16> block{0x00, flag(option1), flag(option2)};
  return write(reader, {kFieldConfiguration, kConfigurationKey}, key, Key::given(block));
}

Result<Bytes> read_uid(Reader& reader, const Key& first, const Key& second) {
  const Block keys = is_given(first) ? Block{}.bytes(first.bytes).bytes(second.bytes)
                                     : Block{}.u8(first.index).u8(second.index);
  QOR_CHECK(reader.begin_with_block({kReadUid, static_cast<uint8_t>(first.source)}, keys));
  QOR_TRY(intro, reader.read_final(kReadUid));
  QOR_TRY(block, read_optional_block(reader, intro));

  ByteReader fields{block ? ByteView{*block} : ByteView{}, QOR_PARAMETERS_ERROR};
  QOR_TRY(uid, fields.counted(1));
  if (!fields.empty()) return fail(QOR_PARAMETERS_ERROR);
  return to_bytes(uid);
}

}  // namespace qor::mifare_plus
