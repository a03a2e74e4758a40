/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The objects of the host-side DESFire functions: keys, sessions and application identifiers.
 * Whatever makes one returns null when memory runs out or an argument is null.
 */
#ifndef QOR_LOWLEVEL_DESFIRE_HOST_H
#define QOR_LOWLEVEL_DESFIRE_HOST_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** A DES, 2K3DES, 3K3DES or AES-128 key. */
typedef struct mifare_desfire_key mifare_desfire_key;

/** An application identifier. Release it with free(). */
typedef struct mifare_desfire_aid {
  uint8_t bytes[3]; /**< least significant first */
} mifare_desfire_aid;

#define QOR_DESFIRE_SCHEME_LEGACY 0 /**< after authentication 0x0A: CRC_A and 4-byte MACs */
#define QOR_DESFIRE_SCHEME_NEW 1    /**< after ISO or AES authentication: CRC-32 and CMACs */
#define QOR_DESFIRE_NO_KEY 0xFF     /**< in authenticated_key_no, once a session has ended */
#define QOR_DESFIRE_CRYPTO_ERROR 1  /**< in last_host_error: a MAC or a CRC did not verify */

/** The state of the dialogue with one card. Only mifare_desfire_tag_new() makes one. */
typedef struct mifare_desfire_tag {
  const void *kind;            /**< reserved */
  int32_t active;              /**< reserved */
  uint8_t last_card_status;    /**< the last refusal (not AF); 0 when a session begins or ends */
  uint8_t last_internal_error; /**< reserved */
  uint8_t last_host_error;
  mifare_desfire_key *session_key; /**< owned by the tag; null without a session */
  uint32_t authentication_scheme;
  uint8_t authenticated_key_no;
  uint8_t iv[16];
  uint8_t cmac[16];       /**< of the last command or answer */
  uint8_t *crypto_buffer; /**< owned by the tag */
  size_t crypto_buffer_size;
  uint32_t selected_application; /**< 0 at card level */
} mifare_desfire_tag;

/* Communication modes. */
#define QOR_DESFIRE_PLAIN 0
#define QOR_DESFIRE_MACED 1
#define QOR_DESFIRE_ENCIPHERED 3

/* Flags that the functions of <qor/lowlevel/desfire_crypto.h> take together with a mode. */
#define QOR_DESFIRE_CMAC_COMMAND 0x0010     /**< new scheme: keep the running CMAC up */
#define QOR_DESFIRE_CMAC_ANSWER 0x0020      /**< and verify the CMAC of an answer */
#define QOR_DESFIRE_MAC_COMMAND 0x0100      /**< legacy scheme: MAC a MACed command */
#define QOR_DESFIRE_MAC_ANSWER 0x0200       /**< legacy scheme: verify a MACed answer */
#define QOR_DESFIRE_ENCIPHER_COMMAND 0x1000 /**< without it, only answers are enciphered */
#define QOR_DESFIRE_NO_CRC 0x2000           /**< the command brings its own CRC */

/**
 * @name mifare_desfire_des_key_new
 * A key of version 0. A DES-family key keeps its version in the low bits of its first 8 bytes,
 * so these are cleared. A 2K3DES key has the low bits of its second half set, which keeps a card
 * from taking equal halves for single DES.
 * @{
 */
QOR_API mifare_desfire_key *mifare_desfire_des_key_new(const uint8_t value[8]);
QOR_API mifare_desfire_key *mifare_desfire_3des_key_new(const uint8_t value[16]);
QOR_API mifare_desfire_key *mifare_desfire_3k3des_key_new(const uint8_t value[24]);
/** @} */

/** The same as mifare_desfire_des_key_new(). */
QOR_API mifare_desfire_key *Qor_mifare_desfire_des_key_new(const uint8_t value[8]);

/**
 * @name mifare_desfire_des_key_new_with_version
 * A key of exactly these bytes, version bits included.
 * @{
 */
QOR_API mifare_desfire_key *mifare_desfire_des_key_new_with_version(const uint8_t value[8]);
QOR_API mifare_desfire_key *mifare_desfire_3des_key_new_with_version(const uint8_t value[16]);
QOR_API mifare_desfire_key *mifare_desfire_3k3des_key_new_with_version(const uint8_t value[24]);
/** @} */

/** An AES key of version 0. */
QOR_API mifare_desfire_key *mifare_desfire_aes_key_new(const uint8_t value[16]);

/**
 * @name mifare_desfire_aes_key_new_with_version
 * An AES key, and the version that mifare_desfire_change_key() stores with it.
 * @{
 */
QOR_API mifare_desfire_key *mifare_desfire_aes_key_new_with_version(const uint8_t value[16],
    uint8_t version);
QOR_API mifare_desfire_key *Qor_mifare_desfire_aes_key_new_with_version(const uint8_t value[16],
    uint8_t version);
/** @} */

/**
 * The session key that the two nonces of an authentication with `auth_key` give. For DES and
 * 2K3DES only their first 8 bytes are read.
 */
QOR_API mifare_desfire_key *mifare_desfire_session_key_new(const uint8_t rnd_a[16],
    const uint8_t rnd_b[16], const mifare_desfire_key *auth_key);

/** The version in the low bits of a DES-family key's first 8 bytes. Not an AES key's version. */
QOR_API uint8_t mifare_desfire_key_get_version(const mifare_desfire_key *key);

/** Sets the version of a DES-family key. Do not use it on an AES key: there, these bits count. */
QOR_API void mifare_desfire_key_set_version(mifare_desfire_key *key, uint8_t version);

/**
 * @name mifare_desfire_key_free
 * Wipes and releases a key.
 *
 * - `key`: may be null.
 * @{
 */
QOR_API void mifare_desfire_key_free(mifare_desfire_key *key);
QOR_API void Qor_mifare_desfire_key_free(mifare_desfire_key *key);
/** @} */

/**
 * @name mifare_desfire_tag_new
 * A tag at card level and without a session. All its fields are 0.
 * @{
 */
QOR_API mifare_desfire_tag *mifare_desfire_tag_new(void);
QOR_API mifare_desfire_tag *Qor_mifare_desfire_tag_new(void);
/** @} */

/**
 * @name mifare_desfire_tag_free
 * Wipes and releases a tag, with its session key and its buffer.
 *
 * - `tag`: may be null.
 * @{
 */
QOR_API void mifare_desfire_tag_free(mifare_desfire_tag *tag);
QOR_API void Qor_mifare_desfire_tag_free(mifare_desfire_tag *tag);
/** @} */

/** An application identifier. Null with errno EINVAL above 0xFFFFFF. */
QOR_API mifare_desfire_aid *mifare_desfire_aid_new(uint32_t aid);

/**
 * The `n`th identifier that belongs to a MIFARE Application Directory identifier: 0xF00000 |
 * mad_aid << 4 | n. Null with errno EINVAL for `n` above 15.
 */
QOR_API mifare_desfire_aid *mifare_desfire_aid_new_with_mad_aid(uint16_t mad_aid, uint8_t n);

/** The 24-bit value of an identifier. */
QOR_API uint32_t mifare_desfire_aid_get_aid(const mifare_desfire_aid *aid);

/** Releases each identifier of an array that ends in a null pointer, and then the array. */
QOR_API void mifare_desfire_free_application_ids(mifare_desfire_aid **ids);

QOR_END_DECLS

#endif
