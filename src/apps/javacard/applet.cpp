#include "apps/javacard/applet.hpp"

#include <qor/lowlevel/javacard_state.h>

#include "apps/javacard/exchange.hpp"
#include "base/names.hpp"

uint8_t jc_type;

namespace qor::javacard {
namespace {

constexpr Name kErrorTexts[] = {
    {QOR_APDU_JC_APP_NOT_SELECTED, "the applet was not previously selected"},
    {QOR_APDU_JC_APP_BUFF_EMPTY, "APDU buffer empty"},
    {QOR_APDU_WRONG_SELECT_RESPONSE, "wrong applet selection response"},
    {QOR_APDU_WRONG_KEY_TYPE, "wrong asymmetric key type"},
    {QOR_APDU_WRONG_KEY_SIZE, "wrong asymmetric key size"},
    {QOR_APDU_WRONG_KEY_PARAMS, "wrong asymmetric key parameters"},
    {QOR_APDU_WRONG_SIGNING_ALGORITHM, "wrong asymmetric cryptography signing algorithm"},
    {QOR_APDU_PLAIN_TEXT_MAX_SIZE_EXCEEDED, "the size of plain text is exceeded"},
    {QOR_APDU_UNSUPPORTED_KEY_SIZE, "unsupported asymmetric key size"},
    {QOR_APDU_UNSUPPORTED_ALGORITHMS, "unsupported asymmetric algorithm"},
    {QOR_APDU_PKI_OBJECT_NOT_FOUND, "PKI object not found"},
    {QOR_APDU_TRANSCEIVE_ERROR, "APDU transceive error"},
    {QOR_APDU_SW_WRONG_LENGTH, "wrong length"},
    {QOR_APDU_SW_SECURITY_STATUS_NOT_SATISFIED, "security condition not satisfied"},
    {QOR_APDU_SW_AUTHENTICATION_METHOD_BLOCKED, "authentication method blocked"},
    {QOR_APDU_SW_DATA_INVALID,
     "data invalid (probably message limit exceeded for RSA using PKCS#1 padding)"},
    {QOR_APDU_SW_CONDITIONS_NOT_SATISFIED, "conditions of use not satisfied"},
    {QOR_APDU_SW_WRONG_DATA, "wrong data"},
    {QOR_APDU_SW_FILE_NOT_FOUND, "file not found"},
    {QOR_APDU_SW_RECORD_NOT_FOUND, "record not found"},
    {QOR_APDU_SW_ENTITY_ALREADY_EXISTS, "entity (file) already exists"},
    {QOR_APDU_SW_INS_NOT_SUPPORTED, "instruction not supported"},
    {QOR_APDU_SW_NO_PRECISE_DIAGNOSTIC,
     "no precise diagnostic in Java card (probably index out of range)"},
};

}  // namespace

Result<Bytes> select_applet(Reader& reader, ByteView aid) {
  QOR_TRY(answer, exchange(reader, {0x00, 0xA4, 0x04, 0x00, aid, QOR_JC_SELECT_RESPONSE_SIZE}));
  if (answer.size() != QOR_JC_SELECT_RESPONSE_SIZE) return fail(QOR_APDU_WRONG_SELECT_RESPONSE);
  jc_type = answer.front();
  return std::move(answer);
}

const char* describe_error(QOR_STATUS status) { return find_name(kErrorTexts, status, ""); }

}  // namespace qor::javacard
