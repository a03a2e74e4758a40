/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * What <qor/javacard_pki.h> keeps for the whole process, and its checks of an applet's abilities.
 */
#ifndef QOR_LOWLEVEL_JAVACARD_STATE_H
#define QOR_LOWLEVEL_JAVACARD_STATE_H

#include <qor/common.h>
#include <qor/javacard_pki.h>

QOR_BEGIN_DECLS

/** The type of the applet last selected, or 0. */
QOR_API extern uint8_t jc_type;

/** The last signature. Its length is 0 when there is none. */
QOR_API extern uint8_t glob_sig[QOR_JC_MAX_ANSWER];
QOR_API extern uint16_t glob_sig_len;

/** The identifier that JCAppGetObjId() has fetched, its length, and the size of that object. */
QOR_API extern uint8_t tmp_obj[QOR_JC_MAX_ANSWER];
QOR_API extern uint16_t tmp_obj_len;
QOR_API extern uint16_t cert_len;

/**
 * The public key last fetched. For RSA, `pub_key_field` is the exponent; for EC,
 * `pub_key_modulus` is the point W.
 */
QOR_API extern uint8_t pub_key_modulus[QOR_JC_MAX_ANSWER];
QOR_API extern uint16_t len_pub_key_modulus;
QOR_API extern uint8_t pub_key_field[QOR_JC_MAX_ANSWER];
QOR_API extern uint16_t len_pub_key_field;
QOR_API extern uint8_t pub_key_ab[QOR_JC_MAX_ANSWER];
QOR_API extern uint16_t len_pub_key_ab;
QOR_API extern uint8_t pub_key_g[QOR_JC_MAX_ANSWER];
QOR_API extern uint16_t len_pub_key_g;
QOR_API extern uint8_t pub_key_r[QOR_JC_MAX_ANSWER];
QOR_API extern uint16_t len_pub_key_r;
QOR_API extern uint16_t pub_key_k;
QOR_API extern uint16_t pub_key_size_bits;
QOR_API extern uint16_t pub_key_designator;

/**
 * @name JCCheckRsaKeySize
 * Whether a type of applet has RSA keys of this size, or QOR_APDU_UNSUPPORTED_KEY_SIZE.
 * @{
 */
/* Sizes that it can hold. */
QOR_API QOR_STATUS JCCheckRsaKeySize(uint8_t applet_type, uint16_t key_bits);
/* Sizes that it can generate. */
QOR_API QOR_STATUS JCCheckRsaOnCardKeyGen(uint8_t applet_type, uint16_t key_bits);
/** @} */

/**
 * @name JCCheckEcdsaKeySize
 * The same for QOR_JC_KEY_EC_BINARY and QOR_JC_KEY_EC_PRIME. JCAppGenerateKeyPair() checks only
 * that the applet can hold the size, and leaves the rest to the card.
 * @{
 */
/* Sizes that it can hold. */
QOR_API QOR_STATUS JCCheckEcdsaKeySize(uint8_t applet_type, uint8_t key_type, uint16_t key_bits);
/* Sizes that it can generate. */
QOR_API QOR_STATUS JCCheckEcdsaOnCardKeyGen(uint8_t applet_type, uint8_t key_type,
    uint16_t key_bits);
/** @} */

/** Whether a type of applet signs this way, or QOR_APDU_UNSUPPORTED_ALGORITHMS. */
QOR_API QOR_STATUS JCCheckSignerAlgorithms(uint8_t applet_type, uint8_t cipher, uint8_t digest,
    uint8_t padding);

QOR_END_DECLS

#endif
