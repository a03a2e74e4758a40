#include "core/commands/display_api.hpp"

#include "base/text.hpp"

namespace qor {
namespace {

Result<Planes> planes_of(PictureSource source) {
  if (names_picture_file(source)) return load_picture(source.data());
  return split_into_planes(as_bytes({source.data(), source.size()}).first<sizeof(Bitmap)>());
}

}  // namespace

bool names_picture_file(PictureSource source) {
  const std::string_view text = field_text(source);
  return text.size() < source.size() && is_picture_name(text);
}

Status show_source(Reader& reader, PictureSource source, uint32_t value, uint16_t first,
                   uint16_t second) {
  QOR_TRY(planes, planes_of(source));
  return show_picture(reader, planes, value, first, second);
}

Status save_gallery_source(Reader& reader, PictureSource source, uint8_t index) {
  if (index > kLastGallerySlot) return fail(QOR_DISPLAY_INDEX_OVERFLOW);
  QOR_TRY(planes, planes_of(source));
  return save_picture(reader, planes, index);
}

Status save_system_source(Reader& reader, PictureSource source, uint8_t slot) {
  QOR_TRY(planes, planes_of(source));
  return save_system_picture(reader, planes, slot);
}

Status transmit_to_display(Reader& reader, std::span<uint8_t, 7> intro, ByteSpan block,
                           ByteSpan answer) {
  seal_in_place(intro);
  seal_in_place(block);
  const Intro command{to_array<7>(intro)};
  QOR_TRY(received, exchange_with_display(reader, command, block));
  copy_bytes(received.bytes, answer);
  return judge_display_answer(received, command.code());
}

void store_planes(const Planes& planes, ByteSpan image) {
  for (size_t index = 0; index < planes.size(); ++index) {
    copy_bytes(planes[index], image.subspan(index * image.size() / planes.size()));
  }
}

Status load_picture_into(std::string_view path, ByteSpan image) {
  QOR_TRY(planes, load_picture(std::string{path}));
  store_planes(planes, image);
  return {};
}

void seal_in_place(ByteSpan block) {
  if (!block.empty()) block.back() = checksum(block.first(block.size() - 1));
}

void unpack_big_endian(uint32_t value, uint8_t& first, uint8_t& second, uint8_t& third,
                       uint8_t& fourth) {
  first = low_byte(value >> 24);
  second = low_byte(value >> 16);
  third = low_byte(value >> 8);
  fourth = low_byte(value);
}

}  // namespace qor
