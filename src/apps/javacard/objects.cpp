#include "apps/javacard/objects.hpp"

#include "apps/javacard/cache.hpp"
#include "apps/javacard/exchange.hpp"

uint8_t tmp_obj[QOR_JC_MAX_ANSWER];
uint16_t tmp_obj_len;
uint16_t cert_len;

namespace qor::javacard {
namespace {

constexpr uint8_t kPutObject = 0x31;
constexpr uint8_t kPutSubject = 0x32;
constexpr uint8_t kInvalidate = 0x33;
constexpr uint8_t kGetObject = 0x41;
constexpr uint8_t kGetId = 0x42;

constexpr uint8_t kSlotsOfType[] = {3, 3, 12};
constexpr size_t kMaxIdLength = 253;  // it shares an APDU with the object's size

constexpr Cache kIdentifier{tmp_obj, tmp_obj_len};

Result<Header> header_for(uint8_t ins, ObjectSlot slot) {
  if (slot.type >= std::size(kSlotsOfType)) return fail(QOR_APDU_WRONG_KEY_TYPE);
  if (slot.index >= kSlotsOfType[slot.type]) return fail(QOR_APDU_WRONG_KEY_PARAMS);
  return Header{ins, slot.type, slot.index};
}

Result<uint16_t> fetch_id(Reader& reader, Header header) {
  QOR_TRY(answer, fetch(reader, header));
  ByteReader fields{answer};
  QOR_TRY(object_size, fields.be16());
  cert_len = object_size;
  kIdentifier.keep(fields.rest());
  return tmp_obj_len;
}

Result<uint16_t> copy_id(ByteSpan id) {
  if (id.size() != tmp_obj_len) return fail(QOR_APDU_PKI_OBJECT_NOT_FOUND);
  copy_bytes(kIdentifier.bytes(), id);
  return cert_len;
}

}  // namespace

Status put_object(Reader& reader, ObjectSlot slot, ByteView object, int16_t size, ByteView id) {
  QOR_TRY(header, header_for(kPutObject, slot));
  if (id.size() > kMaxIdLength) return fail(QOR_APDU_WRONG_KEY_PARAMS);
  QOR_CHECK(send(reader, header.with(kFirst), ByteWriter{}.be16(size).bytes(id)));
  return send_in_pieces(reader, header, object);
}

Status put_subject(Reader& reader, ObjectSlot slot, ByteView subject) {
  QOR_TRY(header, header_for(kPutSubject, slot));
  return send(reader, header, subject);
}

Status invalidate_object(Reader& reader, ObjectSlot slot) {
  QOR_TRY(header, header_for(kInvalidate, slot));
  return send(reader, header);
}

Result<uint16_t> get_object_id(Reader& reader, ObjectSlot slot, ByteSpan id) {
  QOR_TRY(header, header_for(kGetId, slot));
  return id.data() ? copy_id(id) : fetch_id(reader, header);
}

Status get_object(Reader& reader, ObjectSlot slot, ByteSpan object) {
  if (!object.data()) return fail(QOR_APDU_JC_APP_BUFF_EMPTY);
  QOR_TRY(header, header_for(kGetObject, slot));
  for (Header next = header.with(kFirst); !object.empty(); next = header) {
    QOR_TRY(piece, fetch(reader, next));
    if (piece.empty()) return fail(QOR_COMMUNICATION_ERROR);
    if (piece.size() > object.size()) return fail(QOR_BUFFER_OVERFLOW);
    object = object.subspan(copy_bytes(piece, object));
  }
  return {};
}

}  // namespace qor::javacard
