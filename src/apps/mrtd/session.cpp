/*
 * Opens a session from a document's number and two dates, keeps it in one process-wide variable,
 * and reads the document through it into JSON. open_session() must succeed before read_document(),
 * which first describes the MRZ and face image, then validates, and last adds the two validation
 * flags to the text.
 */
#include "apps/mrtd/session.hpp"

#include <qor/mrz.h>

#include "apps/mrtd/bac.hpp"
#include "apps/mrtd/json.hpp"
#include "apps/mrtd/validation.hpp"
#include "base/base64.hpp"
#include "base/log.hpp"
#include "iso14443_4/mode.hpp"

namespace qor::mrtd {
namespace {

constexpr std::string_view kCscaFolder = "./csca";
constexpr uint8_t kDeselectTimeout = 150;
// Callers size their buffers for the 39,996 characters of Base64 that this makes.
constexpr size_t kMaxImageSize = 29'997;

std::optional<Session> session;

Result<std::string> describe_document(Channel& channel, size_t capacity) {
  log::dp(log::kPort, "MRTD_ReadDocumentDataHnd:> Reading DG1...");
  QOR_TRY(dg1, channel.read_file(file_of(kMrzGroup)));
  QOR_TRY(mrz, mrz_of(dg1));
  log::dp(log::kPort, "MRTD_ReadDocumentDataHnd:> Reading DG2...");
  QOR_TRY(dg2, channel.read_file(file_of(kFaceGroup)));

  // A face image that cannot be extracted counts as an empty one, and the JSON is then made
  // without an image. Failing to read DG2 from the card still ends the read-out.
  const FaceImage face = face_image(dg2).value_or(FaceImage{{}, QOR_IMAGE_NONE});
  log::dp(log::kPort, "MRTD_ReadDocumentDataHnd:> Image type: %d", face.type);
  log::dp(log::kPort, "MRTD_ReadDocumentDataHnd:> Image length: %d",
          static_cast<int>(face.bytes.size()));
  // 29,997 bytes are 9,999 groups of three and give 39,996 characters; one byte more would give
  // 40,000.
  if (face.bytes.size() > kMaxImageSize) return fail(MRTD_EF_DG_WRONG_DATA);
  if (face.bytes.empty()) return document_json(mrz, std::nullopt, capacity);
  return document_json(mrz, EncodedImage{to_base64(face.bytes), face.type}, capacity);
}

}  // namespace

Status open_session(Reader& reader, std::string_view number, std::string_view birth,
                    std::string_view expiry) {
  log::dp(log::kApi, "API begin: %s()", "MRTD_SessionInitHnd");
  session.reset();
  QOR_TRY(key, proto_key(number, birth, expiry));
  QOR_TRY(opened, authenticate(reader, ByteView{key}.first<kProtoKeyLength>()));
  session = opened;
  return {};
}

Status close_session(Reader& reader) {
  session.reset();
  static_cast<void>(deselect(reader, kDeselectTimeout));
  return {};
}

Result<ReadOut> read_document(Reader& reader, size_t capacity) {
  if (!session) return fail(MRTD_SESSION_NOT_INITIALIZED);
  Channel channel{reader, session->keys, session->ssc};
  QOR_TRY(description, describe_document(channel, capacity));
  Report unread{0, ""};
  // A failed validation does not fail the read-out: its status travels in ReadOut::validation, so
  // the caller has to look at both.
  const Verdict verdict = validate(channel, kCscaFolder, unread);
  QOR_TRY(json, json_with_flags(std::move(description), verdict.document_integrity,
                                verdict.csca_root_validity, capacity));
  return ReadOut{std::move(json), verdict.status};
}

}  // namespace qor::mrtd
