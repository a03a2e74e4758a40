#include "iso14443_4/ntag424/commands.hpp"

#include "iso14443_4/card_reply.hpp"

namespace qor::ntag424 {
namespace {

constexpr Command kSecureTag{0xB3};

constexpr Request kSetGlobalParameters{kSecureTag, 1};
constexpr Request kChangeFileSettings{kSecureTag, 2};
constexpr Request kSetConfiguration{kSecureTag, 3};
constexpr Request kChangeKey{kSecureTag, 4};
constexpr Request kGetUid{kSecureTag, 5};
constexpr Request kGetFileSettings{kSecureTag, 6};
constexpr Request kGetReadCounter{kSecureTag, 7};
constexpr Request kDeleteTransactionMacFile{kSecureTag, 8};
constexpr Request kGetTamperStatus{kSecureTag, 9};

// Options of the card's SetConfiguration.
constexpr uint8_t kPiccConfiguration = 0x00;
constexpr uint8_t kTagTamperConfiguration = 0x07;

Block keyed(const Key& key) { return Block{}.u8(key.source).u8(key.slot).bytes(key.bytes); }

// For the commands whose error intro may still announce a block, which must not stay in the link.
Result<Answer> ask(Reader& reader, Request request, ByteView block) {
  QOR_CHECK(reader.begin_with_block(request, block));
  QOR_TRY(intro, reader.read_intro());
  const Status verdict = judge_final(intro, request.code);
  if (verdict) return reader.read_answer(intro);
  if (is_sealed(intro.bytes)) static_cast<void>(read_optional_block(reader, intro));
  return fail(verdict.error());
}

}  // namespace

Status set_global_parameters(Reader& reader, ByteArray<3> parameters) {
  return reader.send(kSetGlobalParameters, parameters);
}

Result<Bytes> get_file_settings(Reader& reader, CardKind kind, uint8_t file_no) {
  QOR_CHECK(reader.begin_with_block(kGetFileSettings,
                                    Block{}.fill(2).u8(static_cast<uint8_t>(kind)).u8(file_no)));
  QOR_TRY(intro, reader.read_final(kSecureTag));
  QOR_TRY(settings, read_optional_block(reader, intro));
  return settings.value_or(Bytes{});
}

Status change_file_settings(Reader& reader, const Key& key, FileTarget file, ByteView settings) {
  Block block = keyed(key);
  block.bytes({static_cast<uint8_t>(file.kind), file.file_no, file.key_no, file.comm_mode});
  return reader.send(kChangeFileSettings, block.counted(1, settings));
}

Status set_configuration(Reader& reader, const Key& key, CardKind kind, uint8_t option,
                         ByteView data) {
  return reader.send(kSetConfiguration,
                     keyed(key).u8(static_cast<uint8_t>(kind)).u8(option).counted(1, data));
}

Status set_random_id(Reader& reader, const Key& key, bool on) {
  return set_configuration(reader, key, CardKind::Ntag424, kPiccConfiguration,
                           Block{}.u8(on ? 0x02 : 0x00));
}

Status enable_tag_tamper(Reader& reader, const Key& key, uint8_t flag) {
  return set_configuration(reader, key, CardKind::Ntag424, kTagTamperConfiguration,
                           ByteArray<2>{0x01, flag});
}

Status change_key(Reader& reader, const Key& key, uint8_t key_no, FixedView<16> new_key,
                  FixedView<16> old_key) {
  return reader.send(kChangeKey, keyed(key).u8(key_no).bytes(new_key).bytes(old_key));
}

Status delete_transaction_mac_file(Reader& reader, const Key& key, uint8_t file_no) {
  return reader.send(kDeleteTransactionMacFile, keyed(key).u8(file_no));
}

Result<Uid> get_uid(Reader& reader, const Key& key, uint8_t key_no) {
  QOR_TRY(answer, ask(reader, kGetUid, keyed(key).u8(key_no)));
  return answer.fields().array<7>();
}

Result<ByteArray<3>> get_read_counter(Reader& reader, const Key& key, uint8_t file_no,
                                      uint8_t key_no) {
  QOR_TRY(answer, ask(reader, kGetReadCounter, keyed(key).u8(file_no).u8(key_no)));
  return answer.fields().array<3>();
}

Result<TamperStatus> get_tamper_status(Reader& reader, const Key& key, uint8_t key_no) {
  QOR_TRY(answer, ask(reader, kGetTamperStatus, keyed(key).u8(key_no)));
  QOR_TRY(status, answer.fields().array<2>());
  return TamperStatus{status[0], status[1]};
}

}  // namespace qor::ntag424
