#include "core/card_names.hpp"

#include <iterator>

#include <qor/card_type.h>

#include "base/names.hpp"

namespace qor {
namespace {

constexpr Name kCardTypes[] = {
#include "names/VXCardType.inc"
};

// The register of ISO/IEC 7816-6, from code 1 on.
constexpr const char* kManufacturers[] = {
    "Motorola",                                                                 // 01
    "STMicroelectronics SA",                                                    // 02
    "Hitachi, Ltd",                                                             // 03
    "NXP Semiconductors",                                                       // 04
    "Infineon Technologies AG",                                                 // 05
    "Cylink",                                                                   // 06
    "Texas Instrument",                                                         // 07
    "Fujitsu Limited",                                                          // 08
    "Matsushita Electronics Corporation, Semiconductor Company",                // 09
    "NEC",                                                                      // 0A
    "Oki Electric Industry Co. Ltd",                                            // 0B
    "Toshiba Corp.",                                                            // 0C
    "Mitsubishi Electric Corp.",                                                // 0D
    "Samsung Electronics Co. Ltd",                                              // 0E
    "Hynix",                                                                    // 0F
    "LG-Semiconductors Co. Ltd",                                                // 10
    "Emosyn-EM Microelectronics",                                               // 11
    "Wisekey Semiconductors",                                                   // 12
    "ORGA Kartensysteme GmbH",                                                  // 13
    "SHARP Corporation",                                                        // 14
    "ATMEL",                                                                    // 15
    "EM Microelectronic-Marin SA",                                              // 16
    "SMARTRAC TECHNOLOGY GmbH",                                                 // 17
    "ZMD AG",                                                                   // 18
    "XICOR, Inc.",                                                              // 19
    "Sony Corporation",                                                         // 1A
    "Malaysia Microelectronic Solutions Sdn. Bhd",                              // 1B
    "Emosyn",                                                                   // 1C
    "Shanghai Fudan Microelectronics Co. Ltd.",                                 // 1D
    "Magellan Technology Pty Limited",                                          // 1E
    "Melexis NV BO",                                                            // 1F
    "Renesas Technology Corp.",                                                 // 20
    "TAGSYS",                                                                   // 21
    "Transcore",                                                                // 22
    "Shanghai belling corp., ltd.",                                             // 23
    "Masktech Germany Gmbh",                                                    // 24
    "Innovision Research and Technology Plc",                                   // 25
    "Hitachi ULSI Systems Co., Ltd.",                                           // 26
    "Yubico AB",                                                                // 27
    "Ricoh",                                                                    // 28
    "ASK",                                                                      // 29
    "Unicore Microsystems, LLC",                                                // 2A
    "Dallas Semiconductor/Maxim",                                               // 2B
    "Impinj, Inc.",                                                             // 2C
    "RightPlug Alliance",                                                       // 2D
    "Broadcom Corporation",                                                     // 2E
    "MStar Semiconductor, Inc",                                                 // 2F
    "BeeDar Technology Inc.",                                                   // 30
    "RFIDsec",                                                                  // 31
    "Schweizer Electronic AG",                                                  // 32
    "AMIC Technology Corp",                                                     // 33
    "Mikron JSC",                                                               // 34
    "Fraunhofer Institute for Photonic Microsystems",                           // 35
    "IDS Microchip AG",                                                         // 36
    "Kovio",                                                                    // 37
    "HMT Microelectronic Ltd",                                                  // 38
    "Silicon Craft Technology",                                                 // 39
    "Advanced Film Device Inc.",                                                // 3A
    "Nitecrest Ltd",                                                            // 3B
    "Verayo Inc.",                                                              // 3C
    "HID Global",                                                               // 3D
    "Productivity Engineering Gmbh",                                            // 3E
    "Austriamicrosystems AG",                                                   // 3F
    "Thales DIS",                                                               // 40
    "Renesas Electronics Corporation",                                          // 41
    "3Alogics Inc",                                                             // 42
    "Top TroniQ Asia Limited",                                                  // 43
    "Gentag Inc",                                                               // 44
    "Invengo Information Technology Co. Ltd",                                   // 45
    "Guangzhou Sysur Microelectronics, Inc",                                    // 46
    "CEITEC S.A.",                                                              // 47
    "Shanghai Quanray Electronics Co. Ltd",                                     // 48
    "MediaTek Inc",                                                             // 49
    "Angstrem PJSC",                                                            // 4A
    "Celisic Semiconductor (Hong Kong) Limited",                                // 4B
    "LEGIC Identsystems AG",                                                    // 4C
    "Balluff GmbH",                                                             // 4D
    "Oberthur Technologies",                                                    // 4E
    "Silterra Malaysia Sdn. Bhd.",                                              // 4F
    "Presto Engineering",                                                       // 50
    "Giesecke & Devrient GmbH",                                                 // 51
    "Shenzhen China Vision Microelectronics Co., Ltd.",                         // 52
    "Shanghai Feiju Microelectronics Co. Ltd",                                  // 53
    "Intel Corporation",                                                        // 54
    "Microsensys GmbH",                                                         // 55
    "Sonix Technology Co., Ltd.",                                               // 56
    "Qualcomm Technologies Inc",                                                // 57
    "Realtek Semiconductor Corp",                                               // 58
    "Freevision Technologies Co. Ltd",                                          // 59
    "Giantec Semiconductor Inc.",                                               // 5A
    "JSC Angstrem-T",                                                           // 5B
    "STARCHIP",                                                                 // 5C
    "SPIRTECH",                                                                 // 5D
    "GANTNER Electronic GmbH",                                                  // 5E
    "Nordic Semiconductor",                                                     // 5F
    "Verisiti Inc",                                                             // 60
    "Wearlinks Technology Inc.",                                                // 61
    "Userstar Information Systems Co., Ltd",                                    // 62
    "Pragmatic Printing Ltd.",                                                  // 63
    "Associação do Laboratório de Sistemas Integráveis Tecnológico – LSI-TEC",  // 64
    "Tendyron Corporation",                                                     // 65
    "MUTO Smart Co., Ltd.",                                                     // 66
    "ON Semiconductor",                                                         // 67
    "TÜBITAK BILGEM",                                                           // 68
    "Huada Semiconductor Co., Ltd",                                             // 69
    "SEVENEY",                                                                  // 6A
    "THALES DIS Design Services SAS",                                           // 6B
    "Wisesec Ltd",                                                              // 6C
    "LTD \"NM-Teh\"",                                                           // 6D
    "to be defined",                                                            // 6E
    "to be defined",                                                            // 6F
    "ifm electronic gmbh",                                                      // 70
    "Sichuan Kiloway Technologies Co., Ltd.",                                   // 71
    "Ford Motor Company",                                                       // 72
    "Beijing Tsingteng MicroSystem Co.,Ltd",                                    // 73
    "Huada EverCore Co., Ltd",                                                  // 74
    "Smartchip Microelectronics Corporation",                                   // 75
    "Tongxin Microelectronics Co., Ltd.",                                       // 76
    "Ningbo IOT Microelectronics Co Ltd",                                       // 77
    "AU Optronics",                                                             // 78
    "CUBIC",                                                                    // 79
    "Abbott Diabetes Care",                                                     // 7A
    "Shenzen Nation RFID Technology Co Ltd",                                    // 7B
    "DB HiTek Co Ltd",                                                          // 7C
    "SATO Vicinity",                                                            // 7D
    "Holtek",                                                                   // 7E
};

}  // namespace

const char* card_type_name(std::uint8_t type) { return find_name(kCardTypes, type, "TAG_UNKNOWN"); }

const char* manufacturer_name(std::uint8_t code) {
  if (code == 0 || code > std::size(kManufacturers)) return "Unknown manufacturer";
  return kManufacturers[code - 1];
}

}  // namespace qor
