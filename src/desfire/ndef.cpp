/*
 * Turns a card into an NDEF tag, writes its message and reads it back. Formatting and writing use
 * the reader's DESFire commands with the configured AES key, while reading selects the application
 * and file by their ISO names and never authenticates. Both paths rest on the constants below, so
 * a changed file id or access right must suit both. The public functions that format and write
 * fold their inner failures into one status each.
 */
#include "desfire/ndef.hpp"

#include "base/settings.hpp"
#include "desfire/applications.hpp"
#include "desfire/card.hpp"
#include "desfire/contents.hpp"
#include "desfire/files.hpp"
#include "desfire/keys.hpp"
#include "iso14443_4/apdu_channel.hpp"
#include "ndef/containers/ndef_file.hpp"
#include "ndef/record.hpp"
#include "ndef/uri.hpp"

namespace qor::desfire {
namespace {

constexpr uint32_t kAid = 1;
constexpr uint8_t kKeySettings = 0x0F;
constexpr uint16_t kApplicationIsoId = 0xE110;

// The two names of one file: the number is for the DESFire commands, the ISO id for SELECT and the
// capability container.
struct TagFile {
  uint8_t number;
  uint16_t iso_id;
};

constexpr TagFile kCapabilityFile{1, 0xE103};
constexpr TagFile kNdefFile{2, 0xE104};
constexpr uint32_t kCapabilityFileSize = 16;
constexpr uint32_t kSpareMemory = 32;

constexpr size_t kNlenSize = 2;
constexpr size_t kMaxUriSize = 9990;
constexpr uint8_t kNoUriPrefix = 0x00;

// P1 of SELECT.
constexpr uint8_t kByFileId = 0x02;
constexpr uint8_t kByDfName = 0x04;

static_assert(settings::desfire_ndef_key.size() == 16, "QOR_DESFIRE_NDEF_KEY must be an AES key");

Key tag_key() { return caller_key(QOR_DESFIRE_KEY_AES, settings::desfire_ndef_key); }

// Here a refusal of the card is a failure like any other.
template <class T>
Result<T> accepted(Result<T> answer) {
  // Lower calls succeed as soon as the card has answered, so its verdict has to be checked apart.
  // Errors that are already there pass through unchanged.
  if (answer && answer->card_status != CARD_OPERATION_OK) return fail(answer->card_status);
  return answer;
}

Block capability_container(uint32_t file_size) {
  // The 15 counts the whole container, itself included: 2 + 1 + 2 + 2 + 1 + 1 + 2 + 2 + 1 + 1. The
  // 6 counts what follows it: file id, file size and the two access bytes.
  Block container;
  container.be16(15).u8(0x20);                       // its length; mapping version 2.0
  container.be16(58).be16(52);                       // the most data in a response, a command
  container.u8(0x04).u8(6);                          // tag and length of the file control TLV
  container.be16(kNdefFile.iso_id).be16(file_size);  // the NDEF file
  return container.u8(0x00).u8(0x00);                // read access, write access
}

Status create_file(Reader& reader, TagFile file, uint32_t size) {
  // Reading must stay free, because read_ndef_message sends its READ BINARY commands without
  // authenticating.
  const FileSetup setup{kAid, file.number, {.read = ntag424::kFreeAccess}, kSdmEnabled};
  return status_of(accepted(create_standard_file(reader, tag_key(), setup, size, file.iso_id)));
}

Status write_file(Reader& reader, TagFile file, ByteView contents) {
  const FileAccess access{.aid = kAid, .number = file.number};
  return status_of(accepted(write_standard_data(reader, tag_key(), access, 0, contents)));
}

Result<uint32_t> largest_file(Reader& reader) {
  QOR_TRY(memory, accepted(read_free_memory(reader)));
  // A card that does not tell its free memory counts as full. The check below also keeps the
  // subtraction from wrapping: 32 bytes fail, 33 leave a file of 1.
  const uint32_t bytes = memory.bytes.value_or(0);
  if (bytes <= kSpareMemory) return fail(DESFIRE_CARD_OUT_OF_EEPROM_ERROR);
  return bytes - kSpareMemory;
}

Status create_tag_application(Reader& reader) {
  const NewApplication application{.aid = kAid,
                                   .key_type = QOR_DESFIRE_KEY_AES,
                                   .key_settings = kKeySettings,
                                   .key_count = 1,
                                   .iso_file_id = kApplicationIsoId,
                                   .df_name = ndef::kNdefApplicationName};
  QOR_CHECK(accepted(create_application(reader, tag_key(), application)));

  // It starts with a key of zeros, which ours need not be.
  const ByteView blank = at_most(kBlankKey, kKeyFieldSize);
  if (equal(tag_key().bytes, blank)) return {};
  // Both key numbers are left at 0: the key that authenticates is the one replaced, which is why
  // the blank key appears twice.
  const KeyChange change{.aid = kAid,
                         .auth_key = given(blank),
                         .new_key = given(tag_key().bytes),
                         .old_key = given(blank)};
  return status_of(accepted(change_key(reader, KeyForm::Mixed, change)));
}

// The order matters. Formatting authenticates with the tag key, so the master key has to be
// changed first, and the files need the application to exist.
Status prepare(Reader& reader, uint32_t wanted_size) {
  // This fails on a card that has been prepared before, which is just as good.
  const ByteView factory_key = at_most(kBlankKey, QOR_DESFIRE_KEY_SIZE(QOR_DESFIRE_KEY_DES));
  static_cast<void>(change_master_key(reader, KeyForm::Mixed, given(factory_key),
                                      QOR_DESFIRE_KEY_DES, given(tag_key().bytes),
                                      QOR_DESFIRE_KEY_AES));

  QOR_CHECK(accepted(format_card(reader, tag_key())));
  QOR_CHECK(create_tag_application(reader));
  QOR_CHECK(create_file(reader, kCapabilityFile, kCapabilityFileSize));
  // Measured only now, when the application and the capability file have already taken their share
  // of the memory.
  QOR_TRY(size, wanted_size != 0 ? Result<uint32_t>{wanted_size} : largest_file(reader));
  QOR_CHECK(create_file(reader, kNdefFile, size));
  // The container states the size of the NDEF file, so it can be written only once that size is
  // settled.
  return write_file(reader, kCapabilityFile, capability_container(size));
}

Result<ApduResponse> send_apdu(Reader& reader, ByteView command) {
  QOR_TRY(response, transceive_raw(reader, command));
  return decode_response(response, QOR_APDU_TRANSCEIVE_ERROR);
}

// An answer that describes the file counts as a selection, whatever its status word.
Status select(Reader& reader, uint8_t method, ByteView name) {
  // The Ne of 256 goes out as an Le byte of 0.
  const Apdu command{0x00, 0xA4, method, 0x0C, name, 256};
  QOR_TRY(response, send_apdu(reader, encode_short_apdu(command)));
  // 90 00 without data passes, and so does another status word with data; only an error word on
  // its own fails.
  if (!response.ok() && response.data.empty()) return fail(QOR_APDU_TRANSCEIVE_ERROR);
  return {};
}

// `le` is sent as it stands, so the caller chooses between the one-byte and the three-byte form.
Result<Bytes> read_binary(Reader& reader, uint16_t offset, ByteView le) {
  QOR_TRY(response, send_apdu(reader, Block{}.bytes({0x00, 0xB0}).be16(offset).bytes(le)));
  if (!response.ok()) return fail(QOR_APDU_TRANSCEIVE_ERROR);
  return std::move(response.data);
}

}  // namespace

Status format_for_ndef(Reader& reader, uint32_t file_size) {
  if (!prepare(reader, file_size)) return fail(QOR_NDEF_CARD_FORMAT_ERROR);
  return {};
}

Status write_ndef_file(Reader& reader, ByteView contents) {
  if (!write_file(reader, kNdefFile, contents)) return fail(QOR_WRITING_ERROR);
  return {};
}

Status write_ndef_uri(Reader& reader, std::string_view uri) {
  if (uri.size() > kMaxUriSize) return fail(QOR_MAX_SIZE_EXCEEDED);
  // The code 0x00 says that nothing of the URI is abbreviated; a URI of 20 bytes makes a payload
  // of 21.
  const Bytes payload = Block{}.u8(kNoUriPrefix).text(uri).take();
  const ndef::Record record =
      ndef::make_record(ndef::kTnfWellKnown, as_bytes(ndef::kUriType), {}, payload);
  // The two-byte count in front of the record is the NLEN that write_ndef_file expects.
  return write_ndef_file(reader, Block{}.counted(kNlenSize, ndef::encode(record)));
}

Result<Bytes> read_ndef_message(Reader& reader) {
  // The application comes first, since the file is then looked up by its id inside it.
  QOR_CHECK(select(reader, kByDfName, ndef::kNdefApplicationName));
  QOR_CHECK(select(reader, kByFileId, Block{}.be16(kNdefFile.iso_id)));

  QOR_TRY(head, read_binary(reader, 0, Block{}.u8(kNlenSize)));
  // An answer too short to hold NLEN is treated like an empty message, and both fail.
  const uint16_t length = ByteReader{head}.be16().value_or(0);
  if (length == 0) return fail(QOR_APDU_TRANSCEIVE_ERROR);

  // Starts behind NLEN. A length of 300 makes the Le 00 01 2C. A shorter answer is returned as it
  // is, a longer one is refused.
  QOR_TRY(message, read_binary(reader, kNlenSize, Block{}.u8(0).be16(length)));  // an extended Le
  if (message.size() > length) return fail(QOR_MAX_SIZE_EXCEEDED);
  return std::move(message);
}

Result<std::string> read_ndef_text(Reader& reader) {
  QOR_TRY(message, read_ndef_message(reader));
  ByteReader bytes{message, QOR_NDEF_MESSAGE_NOT_FOUND};
  QOR_TRY(head, ndef::RecordHead::decode(bytes));
  // Type and id lie between the record's head and its payload.
  QOR_CHECK(bytes.skip(head.type_size + head.id_size));

  // A payload size beyond the end of the message yields just the bytes that are there. The prefix
  // code is not expanded: any code but 0 stays as the first character.
  std::string text{as_text(at_most(bytes.rest(), head.payload_size))};
  std::erase(text, '\0');
  return text;
}

}  // namespace qor::desfire
