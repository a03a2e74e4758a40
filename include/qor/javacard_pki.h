/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The PKI applet of the Qor Java Cards: PINs, certificates, key pairs and signatures.
 *
 * Call SetISO14443_4_Mode() and JCAppSelectByAid() first. A card's refusal comes back as
 * QOR_APDU_SW_TAG | SW1 << 8 | SW2, and an answer that lacks its fields as
 * QOR_COMMUNICATION_ERROR. A PIN, subject or data to sign of no bytes must be null.
 *
 * The applet's type, the last signature and what the two-call reads fetch are kept once for the
 * whole process, without a lock: finish one such sequence before the next, on whatever reader.
 */
#ifndef QOR_JAVACARD_PKI_H
#define QOR_JAVACARD_PKI_H

#include <qor/common.h>
#include <qor/card_type.h>

QOR_BEGIN_DECLS

#define QOR_JC_SELECT_RESPONSE_SIZE 16
/** The longest signature, object identifier or part of a public key. */
#define QOR_JC_MAX_ANSWER 256
/** The longest private key: RSA 2048 in CRT form. */
#define QOR_JC_MAX_KEY 640

enum QOR_JC_KEY_TYPE {
  QOR_JC_KEY_RSA = 0,
  QOR_JC_KEY_RSA_CRT = 1,
  QOR_JC_KEY_EC_BINARY = 2,
  QOR_JC_KEY_EC_PRIME = 3
};

enum QOR_JC_CIPHER { QOR_JC_CIPHER_RSA = 0, QOR_JC_CIPHER_ECDSA = 1 };

/**
 * @name JCAppSelectByAid
 * Selects the applet. The first byte of `response` is its type, DIDavaru81 to DARiviva145, which
 * decides the key sizes and algorithms accepted from here on; before that none is.
 * QOR_APDU_WRONG_SELECT_RESPONSE when the card answers with fewer than 16 bytes.
 *
 * - `aid`: `aid_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCAppSelectByAidHnd(QOR_HANDLE *handle, const uint8_t *aid, uint8_t aid_length,
    uint8_t response[QOR_JC_SELECT_RESPONSE_SIZE]);
QOR_API QOR_STATUS JCAppSelectByAidM(QOR_HANDLE *handle, const uint8_t *aid, uint8_t aid_length,
    uint8_t response[QOR_JC_SELECT_RESPONSE_SIZE]);
QOR_API QOR_STATUS JCAppSelectByAid(const uint8_t *aid, uint8_t aid_length,
    uint8_t response[QOR_JC_SELECT_RESPONSE_SIZE]);
/** @} */

/**
 * @name JCAppLogin
 * Presents the first PIN (`selector` 0) or the second (any other). A wrong one gives
 * QOR_APDU_SW_WRONG_PIN_0_TRIES_REMAINING plus the number of tries left.
 *
 * - `pin`: `pin_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCAppLoginHnd(QOR_HANDLE *handle, uint8_t selector, const uint8_t *pin,
    uint8_t pin_length);
QOR_API QOR_STATUS JCAppLoginM(QOR_HANDLE *handle, uint8_t selector, const uint8_t *pin,
    uint8_t pin_length);
QOR_API QOR_STATUS JCAppLogin(uint8_t selector, const uint8_t *pin, uint8_t pin_length);
/** @} */

/**
 * @name JCAppGetPinTriesRemaining
 * How many more wrong tries a PIN allows; 0 after a failure. The applet gets `selector` as it is.
 * @{
 */
QOR_API QOR_STATUS JCAppGetPinTriesRemainingHnd(QOR_HANDLE *handle, uint8_t selector,
    uint16_t *tries);
QOR_API QOR_STATUS JCAppGetPinTriesRemainingM(QOR_HANDLE *handle, uint8_t selector,
    uint16_t *tries);
QOR_API QOR_STATUS JCAppGetPinTriesRemaining(uint8_t selector, uint16_t *tries);
/** @} */

/**
 * @name JCAppPinChange
 * Gives a PIN a new value. The applet gets `selector` as it is.
 *
 * - `new_pin`: `pin_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCAppPinChangeHnd(QOR_HANDLE *handle, uint8_t selector, const uint8_t *new_pin,
    uint8_t pin_length);
QOR_API QOR_STATUS JCAppPinChangeM(QOR_HANDLE *handle, uint8_t selector, const uint8_t *new_pin,
    uint8_t pin_length);
QOR_API QOR_STATUS JCAppPinChange(uint8_t selector, const uint8_t *new_pin, uint8_t pin_length);
/** @} */

/**
 * @name JCAppPinUnblock
 * Presents the unblocking code of the first PIN (`selector` 0) or the second (any other).
 *
 * - `code`: `code_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCAppPinUnblockHnd(QOR_HANDLE *handle, uint8_t selector, const uint8_t *code,
    uint8_t code_length);
QOR_API QOR_STATUS JCAppPinUnblockM(QOR_HANDLE *handle, uint8_t selector, const uint8_t *code,
    uint8_t code_length);
QOR_API QOR_STATUS JCAppPinUnblock(uint8_t selector, const uint8_t *code, uint8_t code_length);
/** @} */

/**
 * @name JCAppPinEnable
 * Switches the first PIN (`selector` 0) or the second (any other) on or off.
 * @{
 */
QOR_API QOR_STATUS JCAppPinEnableHnd(QOR_HANDLE *handle, uint8_t selector);
QOR_API QOR_STATUS JCAppPinEnableM(QOR_HANDLE *handle, uint8_t selector);
QOR_API QOR_STATUS JCAppPinEnable(uint8_t selector);
QOR_API QOR_STATUS JCAppPinDisableHnd(QOR_HANDLE *handle, uint8_t selector);
QOR_API QOR_STATUS JCAppPinDisableM(QOR_HANDLE *handle, uint8_t selector);
QOR_API QOR_STATUS JCAppPinDisable(uint8_t selector);
/** @} */

/**
 * @name JCAppPutObj
 * Stores an object, such as a certificate, with an identifier of up to 253 bytes. A `size` of 0 or
 * less sends no contents.
 *
 * Here and below, `type` is 0 to 2 (else QOR_APDU_WRONG_KEY_TYPE), and `index` is 0 to 2, or 0 to
 * 11 for type 2 (else QOR_APDU_WRONG_KEY_PARAMS, as for a longer identifier).
 *
 * - `object`: `size > 0 ? size : 0` bytes, read.
 * - `id`: `id_length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCAppPutObjHnd(QOR_HANDLE *handle, uint8_t type, uint8_t index,
    const uint8_t *object, int16_t size, const uint8_t *id, uint8_t id_length);
QOR_API QOR_STATUS JCAppPutObjM(QOR_HANDLE *handle, uint8_t type, uint8_t index,
    const uint8_t *object, int16_t size, const uint8_t *id, uint8_t id_length);
QOR_API QOR_STATUS JCAppPutObj(uint8_t type, uint8_t index, const uint8_t *object, int16_t size,
    const uint8_t *id, uint8_t id_length);
/** @} */

/**
 * @name JCAppPutObjSubject
 * Stores an object's subject.
 *
 * - `subject`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCAppPutObjSubjectHnd(QOR_HANDLE *handle, uint8_t type, uint8_t index,
    const uint8_t *subject, uint8_t length);
QOR_API QOR_STATUS JCAppPutObjSubjectM(QOR_HANDLE *handle, uint8_t type, uint8_t index,
    const uint8_t *subject, uint8_t length);
QOR_API QOR_STATUS JCAppPutObjSubject(uint8_t type, uint8_t index, const uint8_t *subject,
    uint8_t length);
/** @} */

/**
 * @name JCAppInvalidateCert
 * Marks an object as no longer valid.
 * @{
 */
QOR_API QOR_STATUS JCAppInvalidateCertHnd(QOR_HANDLE *handle, uint8_t type, uint8_t index);
QOR_API QOR_STATUS JCAppInvalidateCertM(QOR_HANDLE *handle, uint8_t type, uint8_t index);
QOR_API QOR_STATUS JCAppInvalidateCert(uint8_t type, uint8_t index);
/** @} */

/**
 * @name JCAppGetObjId
 * Reads an object's identifier and size, in two calls. The first, with a null `id`, asks the card
 * and sets `length` to that of the identifier. The second, with a buffer and that same `length`
 * (else QOR_APDU_PKI_OBJECT_NOT_FOUND), copies the identifier and sets `length` to the size of the
 * object, for JCAppGetObj().
 *
 * - `id`: `length` bytes, written; may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppGetObjIdHnd(QOR_HANDLE *handle, uint8_t type, uint8_t index, uint8_t *id,
    uint16_t *length);
QOR_API QOR_STATUS JCAppGetObjIdM(QOR_HANDLE *handle, uint8_t type, uint8_t index, uint8_t *id,
    uint16_t *length);
QOR_API QOR_STATUS JCAppGetObjId(uint8_t type, uint8_t index, uint8_t *id, uint16_t *length);
/* The very same operation: it too gives the identifier. */
QOR_API QOR_STATUS JCAppGetObjSubjectHnd(QOR_HANDLE *handle, uint8_t type, uint8_t index,
    uint8_t *id, uint16_t *length);
QOR_API QOR_STATUS JCAppGetObjSubjectM(QOR_HANDLE *handle, uint8_t type, uint8_t index, uint8_t *id,
    uint16_t *length);
QOR_API QOR_STATUS JCAppGetObjSubject(uint8_t type, uint8_t index, uint8_t *id, uint16_t *length);
/** @} */

/**
 * @name JCAppGetObj
 * Reads an object of exactly `size` bytes. QOR_BUFFER_OVERFLOW when the card sends more, and
 * QOR_APDU_JC_APP_BUFF_EMPTY for a null buffer. A `size` of 0 or less reads nothing.
 *
 * - `object`: `size > 0 ? size : 0` bytes, written; may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppGetObjHnd(QOR_HANDLE *handle, uint8_t type, uint8_t index, uint8_t *object,
    int16_t size);
QOR_API QOR_STATUS JCAppGetObjM(QOR_HANDLE *handle, uint8_t type, uint8_t index, uint8_t *object,
    int16_t size);
QOR_API QOR_STATUS JCAppGetObj(uint8_t type, uint8_t index, uint8_t *object, int16_t size);
/** @} */

/**
 * @name JCAppPutPrivateKey
 * Imports a private key. `key_type` is a QOR_JC_KEY_TYPE (else QOR_APDU_WRONG_KEY_TYPE). Here and
 * below, `key_index` is 0 to 2 (else QOR_APDU_WRONG_KEY_PARAMS); RSA and EC each have their own.
 *
 * An EC key needs one byte of `params`, whose bit 0 is the parameter flag. With n as the key size
 * in whole bytes, `key` holds exactly:
 *   RSA              2n
 *   RSA, CRT form    5n / 2
 *   EC, prime field  7n + 3, or 7n + 4 with the flag
 *   EC, binary field 6n + 5, or 6n + 9 with the flag
 *
 * QOR_APDU_WRONG_KEY_SIZE for an RSA size that no applet has; QOR_APDU_UNSUPPORTED_KEY_SIZE for a
 * size that the selected one lacks.
 *
 * - `key`: at most `QOR_JC_MAX_KEY` bytes, read.
 * - `params`: `params_length` bytes, read; may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppPutPrivateKeyHnd(QOR_HANDLE *handle, uint8_t key_type, uint8_t key_index,
    const uint8_t *key, uint16_t key_bits, const uint8_t *params, uint16_t params_length);
QOR_API QOR_STATUS JCAppPutPrivateKeyM(QOR_HANDLE *handle, uint8_t key_type, uint8_t key_index,
    const uint8_t *key, uint16_t key_bits, const uint8_t *params, uint16_t params_length);
QOR_API QOR_STATUS JCAppPutPrivateKey(uint8_t key_type, uint8_t key_index, const uint8_t *key,
    uint16_t key_bits, const uint8_t *params, uint16_t params_length);
/** @} */

/**
 * @name JCAppGenerateKeyPair
 * Has the card generate a key pair; the statuses are those of JCAppPutPrivateKey().
 *
 * RSA uses neither `designator` nor `params`. For EC, the low two bits of `designator` go to the
 * applet, and `params` is the flag byte and then the domain parameters: n bytes fewer than `key`
 * has above (else QOR_APDU_WRONG_KEY_PARAMS).
 *
 * - `params`: `params_length` bytes, read; may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppGenerateKeyPairHnd(QOR_HANDLE *handle, uint8_t key_type, uint8_t key_index,
    uint8_t designator, uint16_t key_bits, const uint8_t *params, uint16_t params_length);
QOR_API QOR_STATUS JCAppGenerateKeyPairM(QOR_HANDLE *handle, uint8_t key_type, uint8_t key_index,
    uint8_t designator, uint16_t key_bits, const uint8_t *params, uint16_t params_length);
QOR_API QOR_STATUS JCAppGenerateKeyPair(uint8_t key_type, uint8_t key_index, uint8_t designator,
    uint16_t key_bits, const uint8_t *params, uint16_t params_length);
/** @} */

/**
 * @name JCAppDeleteEcKeyPair
 * Deletes a key pair.
 * @{
 */
QOR_API QOR_STATUS JCAppDeleteRsaKeyPairHnd(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS JCAppDeleteRsaKeyPairM(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS JCAppDeleteRsaKeyPair(uint8_t key_index);
QOR_API QOR_STATUS JCAppDeleteEcKeyPairHnd(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS JCAppDeleteEcKeyPairM(QOR_HANDLE *handle, uint8_t key_index);
QOR_API QOR_STATUS JCAppDeleteEcKeyPair(uint8_t key_index);
/** @} */

/**
 * @name JCAppGetRsaPublicKey
 * Reads an RSA public key, in two calls. The first, with a null `modulus`, asks the card and sets
 * the lengths. The second brings buffers with exactly those lengths, and copies what the first has
 * fetched, whatever `key_index` is; QOR_APDU_WRONG_KEY_PARAMS when a later buffer does not match.
 *
 * A `modulus` with any other length makes it a first call: QOR_OK, but nothing is copied.
 *
 * - `modulus`: `modulus_length` bytes, written; may be null.
 * - `exponent`: `exponent_length` bytes, written; may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppGetRsaPublicKeyHnd(QOR_HANDLE *handle, uint8_t key_index, uint8_t *modulus,
    uint16_t *modulus_length, uint8_t *exponent, uint16_t *exponent_length);
QOR_API QOR_STATUS JCAppGetRsaPublicKeyM(QOR_HANDLE *handle, uint8_t key_index, uint8_t *modulus,
    uint16_t *modulus_length, uint8_t *exponent, uint16_t *exponent_length);
QOR_API QOR_STATUS JCAppGetRsaPublicKey(uint8_t key_index, uint8_t *modulus,
    uint16_t *modulus_length, uint8_t *exponent, uint16_t *exponent_length);
/** @} */

/**
 * @name JCAppGetEcPublicKey
 * Reads an EC public key in the same two calls: the point W, the field's prime or polynomial, the
 * coefficients a and b, the base point G and its order r. The second call also gives the cofactor,
 * the key size and the curve's designator (see VXGetECCCurveDesignator()), where they are wanted.
 *
 * - `w`: `w_length` bytes, written; may be null.
 * - `field`: `field_length` bytes, written; may be null.
 * - `ab`: `ab_length` bytes, written; may be null.
 * - `g`: `g_length` bytes, written; may be null.
 * - `r`: `r_length` bytes, written; may be null.
 * - `cofactor`: may be null.
 * - `key_bits`: may be null.
 * - `designator`: may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppGetEcPublicKeyHnd(QOR_HANDLE *handle, uint8_t key_index, uint8_t *w,
    uint16_t *w_length, uint8_t *field, uint16_t *field_length, uint8_t *ab, uint16_t *ab_length,
    uint8_t *g, uint16_t *g_length, uint8_t *r, uint16_t *r_length, uint16_t *cofactor,
    uint16_t *key_bits, uint16_t *designator);
QOR_API QOR_STATUS JCAppGetEcPublicKeyM(QOR_HANDLE *handle, uint8_t key_index, uint8_t *w,
    uint16_t *w_length, uint8_t *field, uint16_t *field_length, uint8_t *ab, uint16_t *ab_length,
    uint8_t *g, uint16_t *g_length, uint8_t *r, uint16_t *r_length, uint16_t *cofactor,
    uint16_t *key_bits, uint16_t *designator);
QOR_API QOR_STATUS JCAppGetEcPublicKey(uint8_t key_index, uint8_t *w, uint16_t *w_length,
    uint8_t *field, uint16_t *field_length, uint8_t *ab, uint16_t *ab_length, uint8_t *g,
    uint16_t *g_length, uint8_t *r, uint16_t *r_length, uint16_t *cofactor, uint16_t *key_bits,
    uint16_t *designator);
/** @} */

/**
 * @name JCAppGetEcKeySizeBits
 * The size of an EC key and the designator of its curve.
 * @{
 */
QOR_API QOR_STATUS JCAppGetEcKeySizeBitsHnd(QOR_HANDLE *handle, uint8_t key_index,
    uint16_t *key_bits, uint16_t *designator);
QOR_API QOR_STATUS JCAppGetEcKeySizeBitsM(QOR_HANDLE *handle, uint8_t key_index, uint16_t *key_bits,
    uint16_t *designator);
QOR_API QOR_STATUS JCAppGetEcKeySizeBits(uint8_t key_index, uint16_t *key_bits,
    uint16_t *designator);
/** @} */

/**
 * @name JCAppGenerateSignature
 * Signs up to 255 bytes (else QOR_APDU_PLAIN_TEXT_MAX_SIZE_EXCEEDED). Collect the signature with
 * JCAppGetSignature(). `cipher` is a QOR_JC_CIPHER, and `params` is not used.
 *
 * Every applet wants `digest` and `padding` 0. QOR_APDU_WRONG_SIGNING_ALGORITHM for another cipher
 * or padding, or a digest above 7; QOR_APDU_UNSUPPORTED_ALGORITHMS for what the applet lacks.
 *
 * - `data`: `length` bytes, read.
 * - `params`: `params_length` bytes, read; may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppGenerateSignatureHnd(QOR_HANDLE *handle, uint8_t cipher, uint8_t digest,
    uint8_t padding, uint8_t key_index, const uint8_t *data, uint16_t length,
    uint16_t *signature_length, const uint8_t *params, uint16_t params_length);
QOR_API QOR_STATUS JCAppGenerateSignatureM(QOR_HANDLE *handle, uint8_t cipher, uint8_t digest,
    uint8_t padding, uint8_t key_index, const uint8_t *data, uint16_t length,
    uint16_t *signature_length, const uint8_t *params, uint16_t params_length);
QOR_API QOR_STATUS JCAppGenerateSignature(uint8_t cipher, uint8_t digest, uint8_t padding,
    uint8_t key_index, const uint8_t *data, uint16_t length, uint16_t *signature_length,
    const uint8_t *params, uint16_t params_length);
/** @} */

/**
 * @name JCAppSignatureBegin
 * Starts a signature over more data with its first piece, under the rules of
 * JCAppGenerateSignature().
 *
 * - `data`: `length` bytes, read.
 * - `params`: `params_length` bytes, read; may be null.
 * @{
 */
QOR_API QOR_STATUS JCAppSignatureBeginHnd(QOR_HANDLE *handle, uint8_t cipher, uint8_t digest,
    uint8_t padding, uint8_t key_index, const uint8_t *data, uint16_t length, const uint8_t *params,
    uint16_t params_length);
QOR_API QOR_STATUS JCAppSignatureBeginM(QOR_HANDLE *handle, uint8_t cipher, uint8_t digest,
    uint8_t padding, uint8_t key_index, const uint8_t *data, uint16_t length, const uint8_t *params,
    uint16_t params_length);
QOR_API QOR_STATUS JCAppSignatureBegin(uint8_t cipher, uint8_t digest, uint8_t padding,
    uint8_t key_index, const uint8_t *data, uint16_t length, const uint8_t *params,
    uint16_t params_length);
/** @} */

/**
 * @name JCAppSignatureUpdate
 * Adds a piece of up to 255 bytes.
 *
 * - `data`: `length` bytes, read.
 * @{
 */
QOR_API QOR_STATUS JCAppSignatureUpdateHnd(QOR_HANDLE *handle, const uint8_t *data,
    uint16_t length);
QOR_API QOR_STATUS JCAppSignatureUpdateM(QOR_HANDLE *handle, const uint8_t *data, uint16_t length);
QOR_API QOR_STATUS JCAppSignatureUpdate(const uint8_t *data, uint16_t length);
/** @} */

/**
 * @name JCAppSignatureEnd
 * Finishes the signature, for JCAppGetSignature().
 * @{
 */
QOR_API QOR_STATUS JCAppSignatureEndHnd(QOR_HANDLE *handle, uint16_t *signature_length);
QOR_API QOR_STATUS JCAppSignatureEndM(QOR_HANDLE *handle, uint16_t *signature_length);
QOR_API QOR_STATUS JCAppSignatureEnd(uint16_t *signature_length);
/** @} */

/**
 * Copies the last signature, which stays until the next signing call. QOR_APDU_JC_APP_BUFF_EMPTY
 * when that call gave none, QOR_BUFFER_OVERFLOW when it does not fit.
 *
 * - `signature`: `size` bytes, written.
 */
QOR_API QOR_STATUS JCAppGetSignature(uint8_t *signature, uint16_t size);

/** A status of the applet in English, or "" for one without a text. */
QOR_API const char *JCAppGetErrorDescription(QOR_STATUS status);

QOR_END_DECLS

#endif
