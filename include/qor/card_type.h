/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The kinds of card that a reader tells apart, and the makers of their chips.
 */
#ifndef QOR_CARD_TYPE_H
#define QOR_CARD_TYPE_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/** The card types that GetVexoraCardType() reports. */
typedef enum VXCardType {
  VX_MIFARE_ULTRALIGHT = 0x01,
  VX_MIFARE_ULTRALIGHT_EV1_11 = 0x02,
  VX_MIFARE_ULTRALIGHT_EV1_21 = 0x03,
  VX_MIFARE_ULTRALIGHT_C = 0x04,
  VX_NTAG_203 = 0x05,
  VX_NTAG_210 = 0x06,
  VX_NTAG_212 = 0x07,
  VX_NTAG_213 = 0x08,
  VX_NTAG_215 = 0x09,
  VX_NTAG_216 = 0x0A,
  VX_MIKRON_MIK640D = 0x0B,
  NFC_T2T_GENERIC = 0x0C,
  VX_NT3H_1101 = 0x0D,
  VX_NT3H_1201 = 0x0E,
  VX_NT3H_2111 = 0x0F,
  VX_NT3H_2211 = 0x10,
  VX_NTAG_413_DNA = 0x11,
  VX_NTAG_424_DNA = 0x12,
  VX_NTAG_424_DNA_TT = 0x13,
  VX_NTAG_210U = 0x14,
  VX_NTAG_213_TT = 0x15,
  VX_MIFARE_CLASSIC_2K = 0x19,
  VX_MIFARE_MINI = 0x20,
  VX_MIFARE_CLASSIC_1K = 0x21,
  VX_MIFARE_CLASSIC_4K = 0x22,
  VX_MIFARE_PLUS_S_2K_SL0 = 0x23,
  VX_MIFARE_PLUS_S_4K_SL0 = 0x24,
  VX_MIFARE_PLUS_X_2K_SL0 = 0x25,
  VX_MIFARE_PLUS_X_4K_SL0 = 0x26,
  VX_MIFARE_DESFIRE = 0x27,
  VX_MIFARE_DESFIRE_EV1_2K = 0x28,
  VX_MIFARE_DESFIRE_EV1_4K = 0x29,
  VX_MIFARE_DESFIRE_EV1_8K = 0x2A,
  VX_MIFARE_DESFIRE_EV2_2K = 0x2B,
  VX_MIFARE_DESFIRE_EV2_4K = 0x2C,
  VX_MIFARE_DESFIRE_EV2_8K = 0x2D,
  VX_MIFARE_PLUS_S_2K_SL1 = 0x2E,
  VX_MIFARE_PLUS_X_2K_SL1 = 0x2F,
  VX_MIFARE_PLUS_EV1_2K_SL1 = 0x30,
  VX_MIFARE_PLUS_X_2K_SL2 = 0x31,
  VX_MIFARE_PLUS_S_2K_SL3 = 0x32,
  VX_MIFARE_PLUS_X_2K_SL3 = 0x33,
  VX_MIFARE_PLUS_EV1_2K_SL3 = 0x34,
  VX_MIFARE_PLUS_S_4K_SL1 = 0x35,
  VX_MIFARE_PLUS_X_4K_SL1 = 0x36,
  VX_MIFARE_PLUS_EV1_4K_SL1 = 0x37,
  VX_MIFARE_PLUS_X_4K_SL2 = 0x38,
  VX_MIFARE_PLUS_S_4K_SL3 = 0x39,
  VX_MIFARE_PLUS_X_4K_SL3 = 0x3A,
  VX_MIFARE_PLUS_EV1_4K_SL3 = 0x3B,
  VX_MIFARE_PLUS_SE_SL0 = 0x3C,
  VX_MIFARE_PLUS_SE_SL1 = 0x3D,
  VX_MIFARE_PLUS_SE_SL3 = 0x3E,
  VX_MIFARE_DESFIRE_LIGHT = 0x3F,
  VX_GENERIC_ISO14443_4 = 0x40,
  VX_GENERIC_ISO14443_4_TYPE_B = 0x41,
  VX_GENERIC_ISO14443_3_TYPE_B = 0x42,
  VX_MIFARE_PLUS_EV1_2K_SL0 = 0x43,
  VX_MIFARE_PLUS_EV1_4K_SL0 = 0x44,
  VX_MIFARE_DESFIRE_EV3_2K = 0x45,
  VX_MIFARE_DESFIRE_EV3_4K = 0x46,
  VX_MIFARE_DESFIRE_EV3_8K = 0x47,
  VX_MOBILE_AID = 0x60,
  VX_APPLE_VAS_V1 = 0x6A,
  VX_APPLE_VAS_V2 = 0x6B,
  VX_IMEI_UID = 0x80,
  M24SR02 = 0x82,
  M24SR64 = 0x84,
  M24SR16 = 0x85,
  M24SR04 = 0x86,
  M24SR02_AUTOMOTIVE = 0x8A,
  M24SR64_AUTOMOTIVE = 0x8C,
  M24SR16_AUTOMOTIVE = 0x8D,
  M24SR04_AUTOMOTIVE = 0x8E,
  DIDavaru81 = 0xA0,
  VIReduro22 = 0xA1,
  ZODivezo30 = 0xA2,
  ZUVudove10 = 0xA3,
  DARiviva145 = 0xAA
} VXCardType;

/** Room for the longest manufacturer name and its terminator. */
#define QOR_MANUFACTURER_NAME_SIZE 100

/**
 * @name GetVexoraCardType
 * The type of the card in the field, as a VXCardType. QOR_NO_CARD without one.
 * @{
 */
QOR_API QOR_STATUS GetVexoraCardTypeHnd(QOR_HANDLE *handle, uint8_t *card_type);
QOR_API QOR_STATUS GetVexoraCardTypeM(QOR_HANDLE *handle, uint8_t *card_type);
QOR_API QOR_STATUS GetVexoraCardType(uint8_t *card_type);
/** @} */

/**
 * The name of the card type in the low 8 bits of `type`, or "TAG_UNKNOWN". The text is constant.
 */
QOR_API const char *QOR_VXCardType2String(uint32_t type);

/**
 * The UTF-8 name of the chip maker with the ISO/IEC 7816-6 code in the low 8 bits of `code` (the
 * first byte of a 7-byte UID), or "Unknown manufacturer".
 *
 * - `name`: at most `QOR_MANUFACTURER_NAME_SIZE` bytes, written.
 */
QOR_API void getCardManufacturer(uint32_t code, char *name);

QOR_END_DECLS

#endif
