/*
 * Builds and sends the frames that change a key on the card, or that read and change the settings
 * of its keys. A key change goes from KeyChange to change_frame, which picks one of three layouts,
 * and from there to the reader. All layouts share the body made by change_block; they differ in
 * the two selector bytes ahead of it and in what the frame's two intro bytes carry. Parameter
 * mistakes that the mixed layout can detect end the call before anything is sent.
 */
#include "desfire/keys.hpp"

namespace qor::desfire {
namespace {

constexpr DesfireReaderCommand kChangeKey{0x86};
constexpr DesfireReaderCommand kGetKeySettings{0x87};
constexpr DesfireReaderCommand kChangeKeySettings{0x88};

// The first byte of kChangeKey's block.
constexpr uint8_t kAuthKeyInSlot = 0x01;
constexpr uint8_t kNewKeyInSlot = 0x02;
constexpr uint8_t kOldKeyInSlot = 0x04;
constexpr uint8_t kAlwaysSet = 0x08;
constexpr uint8_t kAllInSlots = kAuthKeyInSlot | kNewKeyInSlot | kOldKeyInSlot | kAlwaysSet;

constexpr size_t kDesKeySize = 8;

bool in_slot(const KeyReference& key) { return key.index <= kLastKeySlot; }

// The authentication type starts at bit 0 and the new type at bit 2: types 1 and 2 give 1 | 2 << 2
// = 9.
uint8_t key_types(const KeyChange& change) {
  return low_byte(change.auth_type | change.new_type << 2);
}

bool involves_3k3des(const KeyChange& change) {
  return change.auth_type == QOR_DESFIRE_KEY_3K3DES || change.new_type == QOR_DESFIRE_KEY_3K3DES;
}

// Here a DES key is not padded but written twice, as the 2K3DES key that it equals.
Block key_field(ByteView key) {
  if (key.size() == kDesKeySize) return Block{}.bytes(key).bytes(key);
  return Block{}.padded(key, kKeyFieldSize);
}

// The bytes of the keys that travel in the frame.
struct KeyBytes {
  ByteView auth_key;
  ByteView new_key;
  ByteView old_key;
};

// `selectors` is two bytes in each layout, so the block has 2 + 16 + 3 + 1 + 16 + 1 + 16 = 55
// bytes, or 79 with tails. Once one key needs a tail, all three get the 8-byte field, and a key of
// 16 bytes or fewer has only padding there.
Bytes change_block(ByteView selectors, const KeyChange& change, const KeyBytes& keys, bool tails) {
  Block block;
  block.bytes(selectors);
  block.bytes(key_field(keys.auth_key)).le24(change.aid).u8(change.auth_key_number);
  block.bytes(key_field(keys.new_key)).u8(change.key_number);
  block.bytes(key_field(keys.old_key));
  if (tails) {
    for (const ByteView key : {keys.auth_key, keys.new_key, keys.old_key}) {
      block.padded(key_tail(key), kKeyTailSize);
    }
  }
  return block.take();
}

// An empty view for a key in a slot is no error: its field still takes up 16 bytes of the frame,
// so the fields behind it keep their places.
Result<ByteView> bytes_to_send(const KeyReference& key) {
  if (in_slot(key)) return ByteView{};
  if (key.bytes.empty()) return fail(QOR_PARAMETERS_ERROR);
  return key.bytes;
}

// A flag and a slot number for each key that is in a slot.
Result<Frame> mixed_frame(const KeyChange& change) {
  QOR_TRY(auth_key, bytes_to_send(change.auth_key));
  QOR_TRY(new_key, bytes_to_send(change.new_key));
  QOR_TRY(old_key, bytes_to_send(change.old_key));

  // Each index is at most 15 here and fits its four bits: old key in bits 4 to 7, authentication
  // key in 8 to 11, new key in 12 to 15. With authentication slot 2, new slot 5 and the old key
  // given, the value is 0x520B, sent as 0B 52.
  unsigned selectors = kAlwaysSet;
  if (in_slot(change.auth_key)) selectors |= kAuthKeyInSlot | change.auth_key.index << 8;
  if (in_slot(change.new_key)) selectors |= kNewKeyInSlot | change.new_key.index << 12;
  if (in_slot(change.old_key)) selectors |= kOldKeyInSlot | change.old_key.index << 4;
  return Frame{{kChangeKey, key_types(change)},
               change_block(Block{}.le16(selectors), change, {auth_key, new_key, old_key},
                            involves_3k3des(change))};
}

// Each key is named by a whole byte with its top bit set; two of them ride in the intro.
Frame indexed_frame(const KeyChange& change, uint8_t first_byte, bool tails) {
  // Slot 3 becomes 0x83. No key bytes are passed on, so the key fields hold padding only.
  const auto marked = [](const KeyReference& key) { return low_byte(key.index | 0x80); };
  return {{kChangeKey, marked(change.auth_key), marked(change.new_key)},
          change_block(Block{}.u8(first_byte).u8(marked(change.old_key)), change, {}, tails)};
}

Result<Frame> change_frame(KeyForm form, const KeyChange& change) {
  if (form == KeyForm::Slots) return indexed_frame(change, kAllInSlots, involves_3k3des(change));
  if (form == KeyForm::Sam) return indexed_frame(change, key_types(change), /*tails=*/false);
  return mixed_frame(change);
}

}  // namespace

Result<KeySettings> read_key_settings(Reader& reader, const Key& key, uint32_t aid) {
  const Request request{kGetKeySettings, key.auth_flag == QOR_DESFIRE_NO_AUTHENTICATION};
  QOR_TRY(reply, exchange(reader, frame(request, key, Block{}.le24(aid))));
  QOR_TRY(report, reply.report());
  // A refusal is still a successful result: the caller finds the card's status in it and no
  // settings. The two data bytes are therefore read only after this check.
  if (reply.is_refusal()) return KeySettings{report.card_status, report.exec_time};

  QOR_TRY(data, ByteReader{reply.data()}.array<2>());
  return KeySettings{report.card_status, report.exec_time, data[0], data[1]};
}

Result<Report> change_key_settings(Reader& reader, const Key& key, uint32_t aid, uint8_t settings) {
  return run(reader, frame({kChangeKeySettings}, key, Block{}.le24(aid).u8(settings)));
}

Result<Report> change_key(Reader& reader, KeyForm form, const KeyChange& change) {
  QOR_TRY(request, change_frame(form, change));
  return run(reader, request);
}

Result<Report> change_master_key(Reader& reader, KeyForm form, KeyReference old_key,
                                 uint8_t old_type, KeyReference new_key, uint8_t new_type) {
  // The application and both key numbers are left out and so are 0. The old key serves twice, to
  // authenticate and as the key being replaced.
  return change_key(reader, form,
                    {.auth_type = old_type,
                     .new_type = new_type,
                     .auth_key = old_key,
                     .new_key = new_key,
                     .old_key = old_key});
}

}  // namespace qor::desfire
