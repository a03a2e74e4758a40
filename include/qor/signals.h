/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The reader's built-in light and sound signals, and its speaker.
 */
#ifndef QOR_SIGNALS_H
#define QOR_SIGNALS_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name ReaderUISignal
 * Plays a signal. The two modes are the firmware's codes.
 * @{
 */
QOR_API QOR_STATUS ReaderUISignalHnd(QOR_HANDLE *handle, uint8_t light_mode, uint8_t sound_mode);
QOR_API QOR_STATUS ReaderUISignalM(QOR_HANDLE *handle, uint8_t light_mode, uint8_t sound_mode);
QOR_API QOR_STATUS ReaderUISignal(uint8_t light_mode, uint8_t sound_mode);
/** @} */

/**
 * @name ReaderSoundVolume
 * Sets the sound volume. The reader is given ten times `volume`.
 * @{
 */
QOR_API QOR_STATUS ReaderSoundHnd(QOR_HANDLE *handle, uint8_t volume);
QOR_API QOR_STATUS ReaderSoundVolumeM(QOR_HANDLE *handle, uint8_t volume);
QOR_API QOR_STATUS ReaderSoundVolume(uint8_t volume);
/** @} */

/**
 * @name SetSpeakerFrequency
 * Sets the speaker's tone, from 20 to 20,000 Hz. Any other frequency is no error: the reader is
 * then given the period 0xFFFF, which stands for no valid tone.
 * @{
 */
QOR_API QOR_STATUS SetSpeakerFrequencyHnd(QOR_HANDLE *handle, uint16_t hertz);
QOR_API QOR_STATUS SetSpeakerFrequencyM(QOR_HANDLE *handle, uint16_t hertz);
QOR_API QOR_STATUS SetSpeakerFrequency(uint16_t hertz);
/** @} */

/**
 * The same for readers built on the PN7462, which count half periods and take any frequency.
 * The reader is given the period 0xFFFF for 0, and below 8 Hz, where the period does not fit its
 * 16 bits.
 */
QOR_API QOR_STATUS PN7462_SetSpeakerFrequencyHnd(QOR_HANDLE *handle, uint16_t hertz);

QOR_END_DECLS

#endif
