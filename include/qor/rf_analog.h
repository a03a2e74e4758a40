/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The analog settings of the reader's PN512 front end, for ISO/IEC 14443 types A and B at
 * 106 kbit/s and for 212 and 424 kbit/s.
 *
 * Each argument is a register field of the PN512 data sheet, right-aligned in a byte. Bits that
 * do not fit a field are dropped.
 *
 * | argument       | field                    | bits |
 * |----------------|--------------------------|------|
 * | `min_level`    | RxThresholdReg.MinLevel  | 4    |
 * | `coll_level`   | RxThresholdReg.CollLevel | 3    |
 * | `rf_level_amp` | RFCfgReg.RFLevelAmp      | 1    |
 * | `rx_gain`      | RFCfgReg.RxGain          | 3    |
 * | `rf_level`     | RFCfgReg.RFLevel         | 4    |
 * | `cw_gsn_on`    | GsNOnReg.CWGsNOn         | 4    |
 * | `mod_gsn_on`   | GsNOnReg.ModGsNOn        | 4    |
 * | `cw_gsp`       | CWGsPReg.CWGsP           | 6    |
 * | `cw_gsn_off`   | GsNOffReg.CWGsNOff       | 4    |
 * | `mod_gsn_off`  | GsNOffReg.ModGsNOff      | 4    |
 * | `mod_gsp`      | ModGsPReg.ModGsP         | 6    |
 */
#ifndef QOR_RF_ANALOG_H
#define QOR_RF_ANALOG_H

#include <qor/common.h>

QOR_BEGIN_DECLS

/**
 * @name SetRfAnalogRegistersTypeA
 * Sets the receiver. For types A and B this also puts the transmitter to its standard settings.
 * @{
 */
QOR_API QOR_STATUS SetRfAnalogRegistersTypeAHnd(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeAM(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeA(uint8_t min_level, uint8_t coll_level,
    uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBHnd(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBM(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeB(uint8_t min_level, uint8_t coll_level,
    uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_212Hnd(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_212M(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_212(uint8_t min_level, uint8_t coll_level,
    uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_424Hnd(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_424M(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_424(uint8_t min_level, uint8_t coll_level,
    uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level);
/** @} */

/**
 * @name GetRfAnalogRegistersTypeA
 * Reads the receiver's settings.
 * @{
 */
QOR_API QOR_STATUS GetRfAnalogRegistersTypeAHnd(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeAM(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeA(uint8_t *min_level, uint8_t *coll_level,
    uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeBHnd(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeBM(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeB(uint8_t *min_level, uint8_t *coll_level,
    uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersISO14443_212Hnd(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersISO14443_212M(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersISO14443_212(uint8_t *min_level, uint8_t *coll_level,
    uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersISO14443_424Hnd(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersISO14443_424M(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
QOR_API QOR_STATUS GetRfAnalogRegistersISO14443_424(uint8_t *min_level, uint8_t *coll_level,
    uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level);
/** @} */

/**
 * @name SetRfAnalogRegistersTypeADefault
 * Goes back to the firmware's own settings.
 * @{
 */
QOR_API QOR_STATUS SetRfAnalogRegistersTypeADefaultHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeADefaultM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeADefault(void);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBDefaultHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBDefaultM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBDefault(void);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_212DefaultHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_212DefaultM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_212Default(void);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_424DefaultHnd(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_424DefaultM(QOR_HANDLE *handle);
QOR_API QOR_STATUS SetRfAnalogRegistersISO14443_424Default(void);
/** @} */

/**
 * @name SetRfAnalogRegistersTypeATrans
 * Sets the receiver and the transmitter for type A.
 * @{
 */
QOR_API QOR_STATUS SetRfAnalogRegistersTypeATransHnd(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level, uint8_t cw_gsn_on,
    uint8_t mod_gsn_on, uint8_t cw_gsp, uint8_t cw_gsn_off, uint8_t mod_gsn_off);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeATransM(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level, uint8_t cw_gsn_on,
    uint8_t mod_gsn_on, uint8_t cw_gsp, uint8_t cw_gsn_off, uint8_t mod_gsn_off);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeATrans(uint8_t min_level, uint8_t coll_level,
    uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level, uint8_t cw_gsn_on, uint8_t mod_gsn_on,
    uint8_t cw_gsp, uint8_t cw_gsn_off, uint8_t mod_gsn_off);
/** @} */

/**
 * @name GetRfAnalogRegistersTypeATrans
 * Reads the settings of the receiver and the transmitter for type A.
 * @{
 */
QOR_API QOR_STATUS GetRfAnalogRegistersTypeATransHnd(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level,
    uint8_t *cw_gsn_on, uint8_t *mod_gsn_on, uint8_t *cw_gsp, uint8_t *cw_gsn_off,
    uint8_t *mod_gsn_off);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeATransM(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level,
    uint8_t *cw_gsn_on, uint8_t *mod_gsn_on, uint8_t *cw_gsp, uint8_t *cw_gsn_off,
    uint8_t *mod_gsn_off);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeATrans(uint8_t *min_level, uint8_t *coll_level,
    uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level, uint8_t *cw_gsn_on,
    uint8_t *mod_gsn_on, uint8_t *cw_gsp, uint8_t *cw_gsn_off, uint8_t *mod_gsn_off);
/** @} */

/**
 * @name SetRfAnalogRegistersTypeBTrans
 * Sets the receiver and the transmitter for type B.
 * @{
 */
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBTransHnd(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level, uint8_t cw_gsn_on,
    uint8_t mod_gsn_on, uint8_t cw_gsp, uint8_t mod_gsp);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBTransM(QOR_HANDLE *handle, uint8_t min_level,
    uint8_t coll_level, uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level, uint8_t cw_gsn_on,
    uint8_t mod_gsn_on, uint8_t cw_gsp, uint8_t mod_gsp);
QOR_API QOR_STATUS SetRfAnalogRegistersTypeBTrans(uint8_t min_level, uint8_t coll_level,
    uint8_t rf_level_amp, uint8_t rx_gain, uint8_t rf_level, uint8_t cw_gsn_on, uint8_t mod_gsn_on,
    uint8_t cw_gsp, uint8_t mod_gsp);
/** @} */

/**
 * @name GetRfAnalogRegistersTypeBTrans
 * Reads the settings of the receiver and the transmitter for type B.
 * @{
 */
QOR_API QOR_STATUS GetRfAnalogRegistersTypeBTransHnd(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level,
    uint8_t *cw_gsn_on, uint8_t *mod_gsn_on, uint8_t *cw_gsp, uint8_t *mod_gsp);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeBTransM(QOR_HANDLE *handle, uint8_t *min_level,
    uint8_t *coll_level, uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level,
    uint8_t *cw_gsn_on, uint8_t *mod_gsn_on, uint8_t *cw_gsp, uint8_t *mod_gsp);
QOR_API QOR_STATUS GetRfAnalogRegistersTypeBTrans(uint8_t *min_level, uint8_t *coll_level,
    uint8_t *rf_level_amp, uint8_t *rx_gain, uint8_t *rf_level, uint8_t *cw_gsn_on,
    uint8_t *mod_gsn_on, uint8_t *cw_gsp, uint8_t *mod_gsp);
/** @} */

QOR_END_DECLS

#endif
