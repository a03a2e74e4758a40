#include "iso14443_4/desfire_host/card_commands.hpp"

namespace qor::desfire_host {
namespace {

constexpr uint8_t kGetCardUid = 0x51;
constexpr uint8_t kSelectApplication = 0x5A;
constexpr uint8_t kSetConfiguration = 0x5C;
constexpr uint8_t kCreateApplication = 0xCA;
constexpr uint8_t kFormatPicc = 0xFC;

constexpr uint8_t kIsoFileIds = 0x20;
constexpr size_t kMaxDfName = 16;
constexpr size_t kMaxWrite = 1024;
constexpr size_t kUidSize = 7;
// The UID, its CRC and the padding, in every kind of session.
constexpr size_t kEncipheredUidSize = 16;

void enter_application(Tag& tag, uint32_t aid) {
  end_session(tag);
  tag.selected_application = aid;
}

}  // namespace

Status create_application(Reader& reader, Tag& tag, NewApplication application,
                          std::optional<IsoNames> iso) {
  if (iso && iso->df_name.size() > kMaxDfName) return fail(kInvalid);
  ByteWriter command;
  command.u8(kCreateApplication).le24(application.aid).u8(application.settings);
  command.u8(application.key_count | application.key_type |
             (iso && iso->for_files ? kIsoFileIds : 0));
  if (iso) command.le16(iso->file_id).bytes(iso->df_name);
  return status_of(run_plain(reader, tag, command));
}

Status select_application(Reader& reader, Tag& tag, uint32_t aid) {
  QOR_CHECK(run_plain(reader, tag, ByteWriter{}.u8(kSelectApplication).le24(aid), kUnsignedAnswer));
  enter_application(tag, aid);
  return {};
}

Status format_card(Reader& reader, Tag& tag) {
  // Only the holder of the card's master key may format it.
  QOR_CHECK(run_plain(reader, tag, ByteArray<1>{kFormatPicc}, kPlainAnswer, Needs::Session));
  enter_application(tag, 0);
  return {};
}

Status set_configuration(Reader& reader, Tag& tag, bool disable_format, bool enable_random_uid) {
  const auto header = ByteWriter{}.u8(kSetConfiguration).u8(0x00);
  const auto command =
      ByteWriter{header}.u8((disable_format ? 1 : 0) | (enable_random_uid ? 2 : 0));
  QOR_TRY(reply, send_command(reader, tag, command, header.size(),
                              QOR_DESFIRE_ENCIPHERED | QOR_DESFIRE_ENCIPHER_COMMAND));
  if (reply.data.size() < kCmacSize) return fail(QOR_COMMAND_FAILED);
  return status_of(accept_reply(tag, reply));
}

Result<ByteArray<7>> get_card_uid(Reader& reader, Tag& tag) {
  QOR_TRY(reply, send_command(reader, tag, ByteArray<1>{kGetCardUid}, 1, kPlainCommand));
  if (reply.data.size() < kEncipheredUidSize) return fail(QOR_COMMAND_FAILED);
  QOR_TRY(data, accept_reply(tag, reply, QOR_DESFIRE_ENCIPHERED));
  // The CRC is searched for, so a longer UID with its own CRC would verify too: only the one
  // layout is a card UID.
  if (tag.session_key && (reply.data.size() != kEncipheredUidSize || data.size() != kUidSize)) {
    tag.last_host_error = QOR_DESFIRE_CRYPTO_ERROR;
    return fail(kInvalid);
  }
  return ByteReader{data, kInvalid}.array<kUidSize>();
}

Status create_data_file(Reader& reader, Tag& tag, DataFile kind, const NewFile& file) {
  ByteWriter command;
  command.u8(static_cast<uint8_t>(kind)).u8(file.number);
  if (file.iso_file_id) command.le16(*file.iso_file_id);
  command.u8(file.comm_settings).le16(file.access_rights).le24(file.size);
  return status_of(run_plain(reader, tag, command));
}

Result<size_t> desfire_write_data(Reader& reader, Tag& tag, Write command, uint8_t file_no,
                                  uint32_t offset, ByteView data, int comm_mode) {
  if (data.size() > kMaxWrite) return fail(DESFIRE_CARD_PARAMETER_ERROR);
  const auto header =
      ByteWriter{}.u8(static_cast<uint8_t>(command)).u8(file_no).le24(offset).le24(data.size());
  const Settings settings = static_cast<Settings>(comm_mode) | QOR_DESFIRE_CMAC_COMMAND |
                            QOR_DESFIRE_MAC_COMMAND | QOR_DESFIRE_ENCIPHER_COMMAND;
  QOR_TRY(reply,
          send_command(reader, tag, ByteWriter{header}.bytes(data), header.size(), settings));
  QOR_CHECK(accept_reply(tag, reply));
  return data.size();
}

}  // namespace qor::desfire_host
