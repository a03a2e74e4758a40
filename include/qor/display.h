/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The monochrome display of 128 by 64 pixels that some readers have. Every operation but
 * Display_Transmit() clears the image first.
 *
 * The `source` of a picture is one of two things:
 * - The name of a file: a text of fewer than 1024 characters that ends in ".png", ".jpg" or
 *   ".bmp", in lower case. Pixels whose grey value is below 128 are dark, and a small picture lies
 *   top left. Before anything is sent, a file is refused with QOR_DISPLAY_IMAGE_LOAD_ERROR, with
 *   QOR_DISPLAY_IMAGE_DIMENSION_ERROR when it is larger than the display, or with
 *   QOR_DISPLAY_IMAGE_UNSUPPORTED_CHANNELS when it is grey with transparency. The decoder,
 *   stb_image, is not made for hostile files.
 * - Anything else is a packed bitmap, and must be 1024 bytes long: 64 rows of 16 bytes, the top
 *   bit leftmost, 1 for dark.
 *
 * QOR_DISPLAY_READ_ACK_ERROR means that the display would not take a command's data, and
 * QOR_DISPLAY_COMMAND_FAILED that it could not carry the command out.
 */
#ifndef QOR_DISPLAY_H
#define QOR_DISPLAY_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** Clears the image. */
QOR_API QOR_STATUS Display_ClearImage(QOR_HANDLE *handle);

/**
 * @name Display_ShowBitmap
 * Shows a picture, which becomes the last unsaved image. `value`, `first` and `second` go to the
 * firmware unchanged.
 *
 * - `source`: at most `1024` bytes, read.
 * @{
 */
QOR_API QOR_STATUS Display_ShowBitmapHnd(QOR_HANDLE *handle, const char *source, uint32_t value,
    uint16_t first, uint16_t second);
QOR_API QOR_STATUS Display_ShowBitmap(const char *source, uint32_t value, uint16_t first,
    uint16_t second);
/** @} */

/**
 * @name Display_ShowLastUnsavedImage
 * Shows the picture of the last Display_ShowBitmap() again.
 * @{
 */
QOR_API QOR_STATUS Display_ShowLastUnsavedImageHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS Display_ShowLastUnsavedImage(void);
/** @} */

/**
 * @name Display_SaveBitmapToGallery
 * Stores a picture in the gallery. An `index` above 10 is QOR_DISPLAY_INDEX_OVERFLOW.
 *
 * - `source`: at most `1024` bytes, read.
 * @{
 */
QOR_API QOR_STATUS Display_SaveBitmapToGalleryHnd(QOR_HANDLE *handle, const char *source,
    uint8_t index);
QOR_API QOR_STATUS Display_SaveBitmapToGallery(const char *source, uint8_t index);
/** @} */

/**
 * @name Display_ShowBitmapFromGallery
 * Shows a picture of the gallery.
 * @{
 */
QOR_API QOR_STATUS Display_ShowBitmapFromGalleryHnd(QOR_HANDLE *handle, uint8_t index);
QOR_API QOR_STATUS Display_ShowBitmapFromGallery(uint8_t index);
/** @} */

/**
 * @name Display_SaveSystemBitmap
 * Stores a picture in any slot, the firmware's own included. When the link fails at the start of
 * a plane, the status is QOR_DISPLAY_WRITE_CMD_ERROR or QOR_DISPLAY_READ_ACK_ERROR.
 *
 * - `source`: at most `1024` bytes, read.
 * @{
 */
QOR_API QOR_STATUS Display_SaveSystemBitmapHnd(QOR_HANDLE *handle, const char *source,
    uint8_t slot);
QOR_API QOR_STATUS Display_SaveSystemBitmap(const char *source, uint8_t slot);
/** @} */

/**
 * @name Display_PrintText
 * Prints a text; more than 249 bytes is QOR_DISPLAY_TEXT_COUNT_OVERFLOW. The five parameters are
 * the firmware's, which receives them in the order 4, 5, 1, 2, 3.
 * @{
 */
QOR_API QOR_STATUS Display_PrintTextHnd(QOR_HANDLE *handle, const char *message, uint8_t p1,
    uint8_t p2, uint8_t p3, uint8_t p4, uint8_t p5);
QOR_API QOR_STATUS Display_PrintText(const char *message, uint8_t p1, uint8_t p2, uint8_t p3,
    uint8_t p4, uint8_t p5);
/** @} */

/**
 * @name Display_UserInterfaceSignal
 * Plays one of the firmware's user-interface signals.
 * @{
 */
QOR_API QOR_STATUS Display_UserInterfaceSignalHnd(QOR_HANDLE *handle, uint8_t signal);
QOR_API QOR_STATUS Display_UserInterfaceSignal(uint8_t signal);
/** @} */

/**
 * @name Display_ShowTime
 * Shows a time, given as the firmware's two bytes.
 * @{
 */
QOR_API QOR_STATUS Display_ShowTimeHnd(QOR_HANDLE *handle, uint8_t first, uint8_t second);
QOR_API QOR_STATUS Display_ShowTime(uint8_t first, uint8_t second);
/** @} */

/**
 * @name Display_EraseSection
 * Erases a section, given as the firmware's four bytes.
 * @{
 */
QOR_API QOR_STATUS Display_EraseSectionHnd(QOR_HANDLE *handle, uint8_t a, uint8_t b, uint8_t c,
    uint8_t d);
QOR_API QOR_STATUS Display_EraseSection(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
/** @} */

/**
 * @name Display_Transmit
 * Sends a display command of the caller's making. Byte 3 of `intro` is the length of `block`, or
 * 0 for none. The last byte of each is filled in with its checksum. The display's answer is read
 * and judged also when `answer` is null.
 *
 * - `block`: `intro[3]` bytes, read and written.
 * - `answer`: may be null.
 * @{
 */
QOR_API QOR_STATUS Display_TransmitHnd(QOR_HANDLE *handle, uint8_t intro[7], uint8_t *block,
    uint8_t answer[7]);
QOR_API QOR_STATUS Display_Transmit(uint8_t intro[7], uint8_t *block, uint8_t answer[7]);
/** @} */

QOR_END_DECLS

#endif
