#include "core/commands/display.hpp"

#include <optional>

namespace qor {
namespace {

constexpr Command kDisplay{0xA5};
constexpr Command kTransferPlane{0xA6};

// First parameters of kDisplay.
constexpr uint8_t kSignal = 0x26;
constexpr uint8_t kShowTime = 0x32;
constexpr uint8_t kShowPicture = 0xA3;
constexpr uint8_t kPrintText = 0xA4;
constexpr uint8_t kShowFromGallery = 0xA5;
constexpr uint8_t kEraseSection = 0xA7;
constexpr uint8_t kClear = 0xA8;

constexpr uint8_t kUnsavedSlot = 16;

// What the display answers, in place of an intro, when it could not carry a command out.
constexpr uint8_t kFailed[] = {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE};

Status clear_and_send(Reader& reader, uint8_t operation, uint8_t parameter, ByteView data = {}) {
  const Bytes block = data.empty() ? Bytes{} : seal(data);
  QOR_CHECK(clear_display(reader));
  const Intro intro = Intro::command({kDisplay, operation, parameter}, low_byte(block.size()));
  QOR_TRY(answer, exchange_with_display(reader, intro, block));
  return judge_display_answer(answer, kDisplay);
}

// The intros in the middle of a picture transfer may be anything but a clear refusal.
Status unless_refused(const Intro& intro) {
  if (intro.is(Intro::kError) && is_sealed(intro.bytes)) return fail(intro.bytes[1]);
  return {};
}

struct Transfer {
  uint8_t slot;
  uint16_t first = 0;
  uint16_t second = 0;
  // When set, they take the place of the link's status.
  std::optional<QOR_STATUS> intro_not_sent;
  std::optional<QOR_STATUS> not_acknowledged;
};

// The blocks of a transfer's planes, with their checksums.
using SealedPlanes = std::array<Bytes, kPlaneCount>;

SealedPlanes seal_planes(const Planes& planes, const Transfer& transfer) {
  SealedPlanes sealed;
  for (size_t index = 0; index < planes.size(); ++index) {
    sealed[index] =
        seal(Block{}.u8(index).be16(transfer.first).be16(transfer.second).bytes(planes[index]));
  }
  return sealed;
}

Status send_plane(Reader& reader, const Transfer& transfer, ByteView block) {
  // The length takes two bytes here: its own and the first parameter.
  const Intro intro = Intro::command({kTransferPlane, low_byte(block.size() >> 8), transfer.slot},
                                     low_byte(block.size()));
  const Status sent = reader.port().write(intro.bytes);
  if (!sent) return fail(transfer.intro_not_sent.value_or(sent.error()));
  const Result<Intro> acknowledge = reader.read_intro();
  if (!acknowledge) return fail(transfer.not_acknowledged.value_or(acknowledge.error()));
  QOR_CHECK(unless_refused(*acknowledge));

  QOR_CHECK(reader.port().write(block));
  QOR_TRY(answer, reader.read_intro());
  return judge_display_answer(answer, kTransferPlane);
}

Status send_planes(Reader& reader, const SealedPlanes& planes, const Transfer& transfer) {
  for (const Bytes& block : planes) QOR_CHECK(send_plane(reader, transfer, block));
  return {};
}

Status save_planes(Reader& reader, const Planes& planes, const Transfer& transfer) {
  const SealedPlanes sealed = seal_planes(planes, transfer);
  QOR_CHECK(clear_display(reader));
  return send_planes(reader, sealed, transfer);
}

}  // namespace

Status clear_display(Reader& reader) {
  QOR_TRY(answer, exchange_with_display(reader, Intro::command({kDisplay, kClear}, 0), {}));
  return judge_final(answer, kDisplay, Final::Strict);
}

Status show_picture(Reader& reader, const Planes& planes, uint32_t value, uint16_t first,
                    uint16_t second) {
  const Transfer transfer{kUnsavedSlot, first, second};
  const SealedPlanes sealed = seal_planes(planes, transfer);
  const Bytes shown = seal(Block{}.be32(value));
  QOR_CHECK(clear_display(reader));
  QOR_CHECK(reader.begin_with_sealed({kDisplay, kShowPicture}, shown));
  QOR_TRY(answer, reader.read_intro());
  QOR_CHECK(unless_refused(answer));
  return send_planes(reader, sealed, transfer);
}

Status show_gallery_picture(Reader& reader, uint8_t index) {
  return clear_and_send(reader, kShowFromGallery, index);
}

Status show_last_unsaved_picture(Reader& reader) {
  QOR_CHECK(clear_display(reader));
  return show_gallery_picture(reader, kUnsavedSlot);
}

Status save_picture(Reader& reader, const Planes& planes, uint8_t slot) {
  return save_planes(reader, planes, {slot});
}

Status save_system_picture(Reader& reader, const Planes& planes, uint8_t slot) {
  return save_planes(reader, planes,
                     {.slot = slot,
                      .intro_not_sent = QOR_DISPLAY_WRITE_CMD_ERROR,
                      .not_acknowledged = QOR_DISPLAY_READ_ACK_ERROR});
}

Status print_text(Reader& reader, std::string_view text, const ByteArray<5>& parameters) {
  if (parameters.size() + text.size() > kMaxBlockData) return fail(QOR_DISPLAY_TEXT_COUNT_OVERFLOW);
  return clear_and_send(reader, kPrintText, 0, Block{}.bytes(parameters).text(text));
}

Status play_display_signal(Reader& reader, uint8_t signal) {
  return clear_and_send(reader, kSignal, signal);
}

Status show_time(Reader& reader, const ByteArray<2>& time) {
  return clear_and_send(reader, kShowTime, 0, time);
}

Status erase_section(Reader& reader, const ByteArray<4>& section) {
  return clear_and_send(reader, kEraseSection, 0, section);
}

Result<Intro> exchange_with_display(Reader& reader, const Intro& intro, ByteView block) {
  QOR_CHECK(reader.port().write(intro.bytes));
  if (!block.empty()) {
    QOR_TRY(acknowledge, reader.read_intro());
    if (acknowledge.has_mark_of(Intro::kError)) return fail(QOR_DISPLAY_READ_ACK_ERROR);
    QOR_CHECK(reader.port().write(block));
  }
  return reader.read_intro();
}

Status judge_display_answer(const Intro& answer, Command command) {
  if (starts_with(answer.bytes, kFailed)) return fail(QOR_DISPLAY_COMMAND_FAILED);
  return judge_final(answer, command, Final::Strict);
}

}  // namespace qor
