#include "iso14443_4/mifare_plus/personalisation.hpp"

#include "core/commands/card_type.hpp"
#include "iso14443_4/blocks.hpp"

namespace qor::mifare_plus {
namespace {

constexpr uint8_t kWritePerso = 0xA8;
constexpr uint8_t kCommitPerso = 0xAA;
constexpr uint8_t kCommitTimeout = 250;
constexpr auto kCommitPause = 2s;

Status run(Reader& reader, ByteView command, uint8_t timeout) {
  QOR_TRY(answer, exchange_i_block(reader, command, timeout));
  if (answer.information().size() != 1) return fail(QOR_COMMAND_FAILED);
  const QOR_STATUS status = from_card_status(answer.information().front());
  if (status != QOR_OK) return fail(status);
  return {};
}

// Whether a card in security level 0 is a MIFARE Plus X, which has three keys more than the others.
Result<bool> is_plus_x(uint8_t card_type) {
  switch (card_type) {
    case VX_MIFARE_PLUS_X_2K_SL0:
    case VX_MIFARE_PLUS_X_4K_SL0:
      return true;
    case VX_MIFARE_PLUS_S_2K_SL0:
    case VX_MIFARE_PLUS_S_4K_SL0:
    case VX_MIFARE_PLUS_SE_SL0:
    case VX_MIFARE_PLUS_EV1_2K_SL0:
    case VX_MIFARE_PLUS_EV1_4K_SL0:
      return false;
    default:
      return fail(QOR_UNSUPPORTED_CARD_TYPE);
  }
}

Status write_keys(Reader& reader, const FirstKeys& keys, bool plus_x) {
  QOR_CHECK(write_perso(reader, kMasterKey, keys.master));
  QOR_CHECK(write_perso(reader, kConfigurationKey, keys.configuration));
  if (plus_x) QOR_CHECK(write_perso(reader, kLevel2SwitchKey, keys.level2_switch));
  QOR_CHECK(write_perso(reader, kLevel3SwitchKey, keys.level3_switch));
  QOR_CHECK(write_perso(reader, kLevel1AuthenticationKey, keys.level1_authentication));
  if (plus_x) QOR_CHECK(write_perso(reader, kSelectVcKey, keys.select_vc));
  if (plus_x) QOR_CHECK(write_perso(reader, kProximityCheckKey, keys.proximity_check));
  QOR_CHECK(write_perso(reader, kVcPollingEncKey, keys.vc_polling_enc));
  return write_perso(reader, kVcPollingMacKey, keys.vc_polling_mac);
}

}  // namespace

QOR_STATUS from_card_status(uint8_t card_status) {
  static constexpr std::pair<uint8_t, QOR_STATUS> kMeanings[] = {
      {0x90, QOR_OK},
      {0x06, QOR_AUTH_ERROR},
      {0x07, QOR_MFP_COMMAND_OVERFLOW},
      {0x08, QOR_MFP_INVALID_MAC},
      {0x09, QOR_MFP_INVALID_BLOCK_NR},
      {0x0A, QOR_MFP_NOT_EXIST_BLOCK_NR},
      {0x0B, QOR_MFP_COND_OF_USE_ERROR},
      {0x0C, QOR_MFP_LENGTH_ERROR},
      {0x0F, QOR_MFP_GENERAL_MANIP_ERROR},
  };
  for (const auto& [byte, status] : kMeanings) {
    if (byte == card_status) return status;
  }
  return QOR_COMMAND_FAILED;
}

Status write_perso(Reader& reader, Address address, FixedView<16> value) {
  return run(reader, ByteWriter{}.u8(kWritePerso).le16(address).bytes(value), kBlockTimeout);
}

Status commit_perso(Reader& reader) {
  return run(reader, ByteArray<1>{kCommitPerso}, kCommitTimeout);
}

Status personalise(Reader& reader, const FirstKeys& keys) {
  QOR_TRY(card_type, read_card_type(reader));
  QOR_TRY(plus_x, is_plus_x(card_type));
  QOR_CHECK(enter_iso14443_4(reader));
  const DeselectOnExit deselect{reader};
  QOR_CHECK(write_keys(reader, keys, plus_x));
  const Status committed = commit_perso(reader);
  pause(kCommitPause);
  return committed;
}

}  // namespace qor::mifare_plus
