/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * What the DESFire operations of the <qor/desfire_*.h> headers have in common.
 *
 * Each call is one reader command. The reader's firmware selects the application, authenticates,
 * does the work and commits it; nothing stays open afterwards, and nothing is retried.
 *
 * CHECK BOTH THE STATUS AND `card_status`. QOR_OK only says that the reader has answered. The
 * operation has succeeded when `card_status` is CARD_OPERATION_OK as well. Otherwise that is a
 * code of the reader, such as NO_CARD_DETECTED, or one of the card, such as
 * DESFIRE_CARD_PERMISSION_DENIED; QOR_Status2String() names either. `exec_time` is the time that
 * the reader says it took. Outputs count with QOR_OK only, unless a function says otherwise.
 *
 * QOR_PARAMETERS_ERROR is for a null pointer or a request too long to be sent, but also for an
 * answer that is empty or of an unexpected length: it does not prove that the card is unchanged.
 * A report of success without its data is QOR_COMMUNICATION_ERROR, where nothing else is said.
 *
 * A name says where the key is, and of which type:
 *
 * | name                       | first argument  | the key is                                 |
 * |----------------------------|-----------------|--------------------------------------------|
 * | Qor_int_Xxx_aes            | `key_index`     | in that slot of the reader                 |
 * | Qor_int_Xxx_aes_PK         | `key`           | the caller's, and is sent to the reader    |
 * | Qor_SAM_XxxAesAuth         | `sam_key_index` | in that entry of the SAM in the reader     |
 * | Qor_int_Xxx_no_auth        |                 | not needed: the card allows it to everyone |
 *
 * Beside aes there are des, 2k3des and 3k3des; a name without a type means AES. The forms that end
 * in Hnd are the general ones: they take a DesfireKeySource, a slot or entry, and key bytes, which
 * are sent whatever the source (pass zeros for a key that is held elsewhere).
 *
 * An `aid` is the 24-bit number of an application, with 0 for the card itself; higher bits are
 * dropped. The library does not judge key numbers, file numbers, sizes or settings: the card does.
 */
#ifndef QOR_DESFIRE_COMMON_H
#define QOR_DESFIRE_COMMON_H

#include <qor/common.h>
#include <qor/status.h>

QOR_BEGIN_DECLS

enum DesfireKeySource {
  QOR_DESFIRE_CALLER_KEY = 0,
  QOR_DESFIRE_READER_KEY = 1,
  QOR_DESFIRE_SAM_KEY = 2
};

enum DesfireKeyType {
  QOR_DESFIRE_KEY_AES = 0,
  QOR_DESFIRE_KEY_3K3DES = 1,
  QOR_DESFIRE_KEY_DES = 2,
  QOR_DESFIRE_KEY_2K3DES = 3
};

/** The bytes in a key of a DesfireKeyType. */
#define QOR_DESFIRE_KEY_SIZE(type) \
  ((type) == QOR_DESFIRE_KEY_3K3DES ? 24 : (type) == QOR_DESFIRE_KEY_DES ? 8 : 16)

/** The `auth_flag` of the general forms. */
enum DesfireAuthFlag { QOR_DESFIRE_NO_AUTHENTICATION = 0, QOR_DESFIRE_AUTHENTICATE = 1 };

/**
 * Four key numbers of four bits each: read << 12 | write << 8 | read-write << 4 | change. 14 grants
 * the right to everyone and 15 to nobody. Functions that take the numbers apart use their low bits.
 */
typedef uint16_t DesfireAccessRights;

/** How a file's data travel between reader and card: 0 plain, 1 with a MAC, 3 enciphered. */
typedef uint8_t DesfireCommSettings;

/**
 * In an application with a transaction-MAC file, the card signs each commit. The _TransMac forms
 * deliver that proof: the reader's ID, the enciphered ID of the reader before it, the card's
 * counter and the MAC. With `commit_reader_id` other than 0 the reader's ID is committed too.
 *
 * When these forms get an answer without a MAC, as after a refusal, they return
 * QOR_PARAMETERS_ERROR with the four outputs cleared, and with `card_status` and `exec_time` set if
 * the answer had them.
 */
enum DesfireTransMacOption {
  QOR_DESFIRE_NO_TRANS_MAC = 0,
  QOR_DESFIRE_TRANS_MAC = 1,
  QOR_DESFIRE_TRANS_MAC_WITH_READER_ID = 3
};

QOR_END_DECLS

#endif
