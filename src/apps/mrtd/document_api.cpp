/*
 * Fits the document functions to the output parameters of the C API. Pointers, counts and flags
 * are cleared before the first step that can fail, or filled from an empty value when the result
 * is a failure. authenticate() and read_document() differ: they write their outputs only after the
 * call beneath them has succeeded.
 */
#include "apps/mrtd/document_api.hpp"

#include <qor/mrz.h>

#include "apps/mrtd/mrz_text.hpp"
#include "apps/mrtd/security_object.hpp"
#include "apps/mrtd/session.hpp"
#include "apps/mrtd/validation.hpp"
#include "base/heap.hpp"
#include "base/text.hpp"

namespace qor::mrtd::api {

Status authenticate(Reader& reader, FixedView<kProtoKeyLength + 1> proto_key, ByteSpan ks_enc,
                    ByteSpan ks_mac, uint64_t& ssc) {
  // The last byte of `proto_key` is not used.
  QOR_TRY(session, mrtd::authenticate(reader, proto_key.first<kProtoKeyLength>()));
  copy_bytes(session.keys.encryption, ks_enc);
  copy_bytes(session.keys.mac, ks_mac);
  ssc = session.ssc;
  return {};
}

Result<Bytes> read_file(Channel channel, FixedView<2> id, uint8_t*& file) {
  file = nullptr;
  // The identifier arrives high byte first: 01 1E becomes 0x011E, which is kComFile.
  return channel.read_file(static_cast<FileId>(big_endian(id)));
}

Result<Bytes> read_signer_certificate(Channel channel, uint8_t*& certificate, uint32_t& length) {
  certificate = nullptr;
  length = 0;
  QOR_TRY(sod, channel.read_file(kSodFile));
  QOR_TRY(certificates, SecurityObject{sod}.certificates());
  // `sod` ends with this function, so the certificates leave as a copy.
  return to_bytes(certificates);
}

Status group_tags(ByteView com, const uint8_t*& tags, uint8_t& count) {
  const auto found = mrtd::group_tags(com);
  tags = found ? found->data() : nullptr;
  // group_tags() refuses more than 255 tags, so the count fits its byte.
  count = found ? low_byte(found->size()) : 0;
  return status_of(found);
}

Result<std::string> dg1_text(char*& text, std::optional<std::string_view> separator, ByteView dg1) {
  text = nullptr;
  return describe_dg1(dg1, separator_or_default(separator));
}

Status face_image(ByteView dg2, const uint8_t*& image, uint32_t& length, int32_t& type) {
  const auto found = mrtd::face_image(dg2);
  const FaceImage face = found.value_or(FaceImage{{}, QOR_IMAGE_NONE});
  image = face.bytes.data();
  length = static_cast<uint32_t>(face.bytes.size());
  type = face.type;
  return status_of(found);
}

Status validate(Channel channel, std::string_view csca_folder, ReportRequest request) {
  uint8_t unused = 0;
  // Both flags go to the same variable, since neither is read here.
  return validate(std::move(channel), csca_folder, request, unused, unused);
}

Status validate(Channel channel, std::string_view csca_folder, ReportRequest request,
                uint8_t& document_integrity, uint8_t& csca_root_validity) {
  request.text = nullptr;
  document_integrity = 0;
  csca_root_validity = 0;
  Report report{request.verbosity, separator_or_default(request.separator)};
  const Verdict verdict = mrtd::validate(channel, csca_folder, report);
  // Made whatever the verdict, so a failed validation still has its text.
  if (request.verbosity != 0) request.text = heap_copy(report.text());
  document_integrity = verdict.document_integrity;
  csca_root_validity = verdict.csca_root_validity;
  return verdict.status;
}

Status read_document(Reader& reader, std::span<char> json, uint32_t& length) {
  QOR_TRY(read_out, mrtd::read_document(reader, json.size()));
  copy_text(read_out.json, json);
  length = static_cast<uint32_t>(read_out.json.size());
  // The JSON is already in place here, so a failed validation still delivers the document.
  return read_out.validation;
}

}  // namespace qor::mrtd::api
