/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * Single commands to an Ultralight C, through the default reader once
 * card_transceive_mode_start() has put it into transparent mode. A command returns 0, -1 when the
 * card refuses or an argument is missing, or the QOR_STATUS of a failed exchange. An answer longer
 * or shorter than the command's, or a page whose CRC does not match it, is a failed exchange.
 */
#ifndef QOR_LOWLEVEL_ULTRALIGHT_C_CARD_H
#define QOR_LOWLEVEL_ULTRALIGHT_C_CARD_H

#include <qor/common.h>
#include <qor/lowlevel/desfire_host.h>

QOR_BEGIN_DECLS

/** Stands for the card. It holds no state, so the commands take null as well. */
typedef struct mifare_ultralight_tag mifare_ultralight_tag;

/** A tag object, or null when memory runs out. */
QOR_API mifare_ultralight_tag *mifare_ultralight_tag_new(void);

/**
 * Releases a tag object.
 *
 * - `tag`: may be null.
 */
QOR_API void mifare_ultralight_tag_free(mifare_ultralight_tag *tag);

/**
 * The mutual authentication, with a key from mifare_desfire_3des_key_new().
 *
 * - `tag`: may be null.
 */
QOR_API int mifare_ultralightc_authenticate(mifare_ultralight_tag *tag,
    const mifare_desfire_key *key);

/**
 * Reads one page.
 *
 * - `tag`: may be null.
 */
QOR_API int mifare_ultralight_read(mifare_ultralight_tag *tag, uint8_t page, uint8_t data[4]);

/**
 * Writes one page.
 *
 * - `tag`: may be null.
 */
QOR_API int mifare_ultralight_write(mifare_ultralight_tag *tag, uint8_t page,
    const uint8_t data[4]);

QOR_END_DECLS

#endif
