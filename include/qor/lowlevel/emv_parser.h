/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The BER-TLV parser and the other steps behind <qor/emv.h>.
 *
 * A search looks at a node, then into it, and then at the nodes after it, and takes the first
 * match. A null tree is an empty one. Outputs are written on success only, unless stated.
 */
#ifndef QOR_LOWLEVEL_EMV_PARSER_H
#define QOR_LOWLEVEL_EMV_PARSER_H

#include <qor/common.h>
#include <qor/lowlevel/emv_tables.h>

QOR_BEGIN_DECLS

#define QOR_EMV_MAX_AID 16
#define QOR_EMV_MAX_RECORD 256

/** One element. It owns its value and every node that it points to. */
typedef struct QOR_EMV_NODE {
  uint32_t tag; /* its bytes as a big-endian number */
  uint8_t tag_length;
  const char *name;
  uint32_t type; /* a QOR_EMV_TYPE */
  uint8_t constructed;
  uint8_t *value; /* with a 0 after it; null when empty, for a template and for a DOL entry */
  uint32_t value_length;
  struct QOR_EMV_NODE *dol; /* the entries of a data object list */
  struct QOR_EMV_NODE *next;
  struct QOR_EMV_NODE *child;
} QOR_EMV_NODE;

/** One entry of an application file locator: a run of records in one file. */
typedef struct QOR_EMV_AFL {
  uint8_t sfi;
  uint8_t first_record;
  uint8_t last_record;
  uint8_t signed_records; /* how many of them offline data authentication covers */
  struct QOR_EMV_AFL *next;
} QOR_EMV_AFL;

/**
 * Decodes the header at `element`, which must be there in full (2 to 6 bytes). The value is not
 * looked at. EMV_ERR_MAX_TAG_LEN_BYTES_EXCEEDED for a length field above three bytes.
 */
QOR_API QOR_STATUS parseEmvTag(const uint8_t *element, uint32_t *tag, const uint8_t **value,
    uint8_t *tag_length, uint8_t *length_length, uint32_t *value_length);

/**
 * Parses elements into a tree, or the entries of a data object list if `as_dol` is set. Release it
 * with emvTreeCleanup(). EMV_ERR_WRONG_INPUT_DATA for no bytes, an element that runs past its
 * level, or more than 128 levels. A failure leaves null.
 *
 * - `bytes`: `size` bytes, read.
 */
QOR_API QOR_STATUS newEmvTag(QOR_EMV_NODE **tree, const uint8_t *bytes, uint32_t size,
    uint8_t as_dol);

/** Wipes and releases a node, all within it and all after it. */
QOR_API void emvTreeCleanup(QOR_EMV_NODE *tree);

/**
 * The short file identifier of a payment system's directory (tag 88).
 * EMV_ERR_TAG_NOT_FOUND, or EMV_ERR_TAG_WRONG_SIZE unless it is one byte.
 *
 * - `tree`: may be null.
 */
QOR_API QOR_STATUS getSfi(const QOR_EMV_NODE *tree, uint8_t *sfi);

/**
 * @name getAid
 * An application identifier (tag 4F) of up to 16 bytes, or EMV_ERR_AID_NOT_FOUND.
 *
 * - `tree`: may be null.
 * - `aid`: at most `QOR_EMV_MAX_AID` bytes, written.
 * @{
 */
/* Passes over a top-level element whose match has the wrong size. */
QOR_API QOR_STATUS getAid(const QOR_EMV_NODE *tree, uint8_t *aid, uint8_t *aid_length);
/* EMV_ERR_TAG_WRONG_SIZE when the first match has the wrong size. */
QOR_API QOR_STATUS getAid__(const QOR_EMV_NODE *tree, uint8_t *aid, uint8_t *aid_length);
/** @} */

/**
 * @name getLogEntry
 * The file and the capacity of the transaction log (tag 9F4D), or EMV_ERR_TAG_NOT_FOUND.
 *
 * - `tree`: may be null.
 * @{
 */
/* Passes over a top-level element whose match has the wrong size. */
QOR_API QOR_STATUS getLogEntry(const QOR_EMV_NODE *tree, uint8_t *sfi, uint8_t *record_count);
/* EMV_ERR_TAG_WRONG_SIZE when the first match has the wrong size. */
QOR_API QOR_STATUS getLogEntry__(const QOR_EMV_NODE *tree, uint8_t *sfi, uint8_t *record_count);
/** @} */

/**
 * The entries of the PDOL (tag 9F38), which stay the tree's. EMV_ERR_TAG_NOT_FOUND, or
 * EMV_ERR_TAG_WRONG_SIZE when it is empty.
 *
 * - `tree`: may be null.
 */
QOR_API QOR_STATUS getPdol(const QOR_EMV_NODE *tree, QOR_EMV_NODE **entries);

/**
 * The data field of GET PROCESSING OPTIONS for an application's FCI; release it with VXFree().
 * What the PDOL asks for is zeros, but for fixed terminal qualifiers, currency and date.
 * EMV_ERR_PDOL_IS_EMPTY when it asks for nothing.
 *
 * - `tree`: may be null.
 * - `data`: allocated on success; release it with VXFree().
 */
QOR_API QOR_STATUS formatGetProcessingOptionsDataField(const QOR_EMV_NODE *tree, uint8_t **data,
    uint16_t *length);

/**
 * The application file locator (tag 94); release it with emvAflListCleanup().
 * EMV_ERR_AFL_NOT_FOUND, or EMV_ERR_TAG_WRONG_SIZE unless it has 1 to 255 whole entries.
 *
 * - `tree`: may be null.
 */
QOR_API QOR_STATUS getAfl(const QOR_EMV_NODE *tree, QOR_EMV_AFL **list, uint8_t *count);

/**
 * The same from a response in format 1 (tag 80); within any other, tag 94 is looked for.
 * EMV_ERR_TAG_NOT_FOUND for a null tree.
 *
 * - `tree`: may be null.
 */
QOR_API QOR_STATUS getAflFromResponseMessageTemplateFormat1(const QOR_EMV_NODE *tree,
    QOR_EMV_AFL **list, uint8_t *count);

/** An entry of zeros; release it with emvAflListCleanup(). */
QOR_API QOR_STATUS newAflListItem(QOR_EMV_AFL **entry);

/** Releases an entry and all after it. */
QOR_API void emvAflListCleanup(QOR_EMV_AFL *list);

/**
 * The sum of the lengths in a data object list. EMV_ERR_TAG_NOT_FOUND for null,
 * EMV_ERR_TAG_WRONG_TYPE for another kind of node, EMV_ERR_LIST_FORMAT_NOT_FOUND without entries,
 * EMV_ERR_TAG_WRONG_SIZE above 65,535.
 *
 * - `node`: may be null.
 */
QOR_API QOR_STATUS getListLength(const QOR_EMV_NODE *node, uint16_t *length);

/**
 * @name isExistATCounter
 * Whether the entries of a log format (the `dol` of its node) list this field, and where it lies
 * in a log record.
 *
 * - `entries`: may be null.
 * @{
 */
QOR_API bool isExistATCounter(const QOR_EMV_NODE *entries, uint16_t *offset, uint16_t *length);
QOR_API bool isExistTransactionDate(const QOR_EMV_NODE *entries, uint16_t *offset,
    uint16_t *length);
QOR_API bool isExistTransactionTime(const QOR_EMV_NODE *entries, uint16_t *offset,
    uint16_t *length);
QOR_API bool isExistAmountAuthorised(const QOR_EMV_NODE *entries, uint16_t *offset,
    uint16_t *length);
QOR_API bool isExistTransactionCurrency(const QOR_EMV_NODE *entries, uint16_t *offset,
    uint16_t *length);
QOR_API bool isExistTerminalCountry(const QOR_EMV_NODE *entries, uint16_t *offset,
    uint16_t *length);
/** @} */

/**
 * Copies the value of the first direct child of a top-level node that has this tag. False when
 * there is none, or it is above 255 bytes.
 *
 * - `tree`: may be null.
 * - `value`: at most `255` bytes, written.
 */
QOR_API bool findEMVTagValue(const QOR_EMV_NODE *tree, uint8_t tag, uint8_t *value,
    uint8_t *length);

/**
 * READ RECORD on the default reader, repeated if the card asks for another Le. The warning 62 82
 * counts as 90 00. EMV_ERR_READING_RECORD for any other status word, which is then in `sw`;
 * EMV_ERR_IN_CARD_READER, with `length` and `sw` 0, when the exchange fails. An SFI outside 1 to
 * 30 is EMV_ERR_READING_RECORD, with nothing sent.
 */
QOR_API QOR_STATUS emvReadRecord(uint8_t data[QOR_EMV_MAX_RECORD], uint32_t *length, uint8_t sfi,
    uint8_t record, uint8_t sw[2]);

/**
 * @name bin_bcd_to_i
 * The number that packed BCD spells, cut to the result's width. A nibble above 9 is not refused.
 *
 * - `bcd`: `size` bytes, read.
 * @{
 */
QOR_API uint32_t bin_bcd_to_i(const uint8_t *bcd, uint32_t size);
QOR_API uint64_t bin_bcd_to_ll(const uint8_t *bcd, uint32_t size);
/** @} */

/**
 * Whether every byte is printable ASCII, as isprint() has it in the C locale.
 *
 * - `bytes`: `size` bytes, read.
 */
QOR_API bool isByteArrayPrintable(const uint8_t *bytes, uint32_t size);

QOR_END_DECLS

#endif
