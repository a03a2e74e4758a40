/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * How the MIFARE commands authenticate.
 *
 * Each command names a key of the card's sector with `auth_mode`. Any mode but those below and
 * 0x02 (the reader's own number for AES key A) is QOR_PARAMETERS_ERROR, and nothing is sent. The
 * suffix of the function's name says where the reader gets that key:
 *
 * | suffix       | the key is                                                    |
 * |--------------|---------------------------------------------------------------|
 * | none         | in the reader, at `key_index`                                 |
 * | SamKey       | in the SAM, at `key_index`. Every mode but 0x60 means key B   |
 * | _AKM1, _AKM2 | one of the reader's, by its first or second automatic scheme  |
 * | _PK          | `key`, of QOR_MIFARE_KEY_SIZE(auth_mode) bytes                |
 *
 * A wrong key is QOR_AUTH_ERROR.
 */
#ifndef QOR_MIFARE_KEY_H
#define QOR_MIFARE_KEY_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The values of `auth_mode`. The AES keys are those of MIFARE Plus. */
enum QOR_MIFARE_AUTH_MODE {
  QOR_MIFARE_KEY_A = 0x60,
  QOR_MIFARE_KEY_B = 0x61,
  QOR_MIFARE_AES_KEY_A = 0x80,
  QOR_MIFARE_AES_KEY_B = 0x81
};

/** The size of a key that the caller gives, and of the new keys that a _PK function writes. */
#define QOR_MIFARE_KEY_SIZE(mode) \
  ((mode) == QOR_MIFARE_AES_KEY_A || (mode) == QOR_MIFARE_AES_KEY_B ? 16 : 6)

/** The size of the new keys that are written under one of the reader's keys. */
#define QOR_MIFARE_NEW_KEY_SIZE(mode) ((mode) == 0x02 ? 16 : QOR_MIFARE_KEY_SIZE(mode))

QOR_END_DECLS

#endif
