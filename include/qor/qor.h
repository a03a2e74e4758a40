/* Generated from api/ by scripts/format. Do not edit. */
/**
 * @file
 * The everyday API of libqor. Building blocks with short, generic names are left out:
 * include them one by one from <qor/lowlevel/...>.
 */
#ifndef QOR_QOR_H
#define QOR_QOR_H

#include <qor/access_records.h>
#include <qor/anticollision.h>
#include <qor/apdu.h>
#include <qor/atecc608.h>
#include <qor/card_events.h>
#include <qor/card_id.h>
#include <qor/card_type.h>
#include <qor/contact_slot.h>
#include <qor/controller.h>
#include <qor/crypto.h>
#include <qor/description.h>
#include <qor/desfire_applications.h>
#include <qor/desfire_card.h>
#include <qor/desfire_common.h>
#include <qor/desfire_data.h>
#include <qor/desfire_file_settings.h>
#include <qor/desfire_files.h>
#include <qor/desfire_keys.h>
#include <qor/desfire_ndef.h>
#include <qor/desfire_records.h>
#include <qor/desfire_values.h>
#include <qor/display.h>
#include <qor/eeprom.h>
#include <qor/emulation.h>
#include <qor/emv.h>
#include <qor/encryption_job.h>
#include <qor/features.h>
#include <qor/firmware_tools.h>
#include <qor/handle.h>
#include <qor/icode.h>
#include <qor/identity.h>
#include <qor/iso14443_4.h>
#include <qor/javacard_pki.h>
#include <qor/javacard_storage.h>
#include <qor/lights.h>
#include <qor/master_list.h>
#include <qor/mifare_block.h>
#include <qor/mifare_key.h>
#include <qor/mifare_linear.h>
#include <qor/mifare_plus.h>
#include <qor/mifare_trailer.h>
#include <qor/mifare_value.h>
#include <qor/mrz.h>
#include <qor/ndef.h>
#include <qor/ndef_typed.h>
#include <qor/ntag424.h>
#include <qor/ntag424_files.h>
#include <qor/open.h>
#include <qor/originality.h>
#include <qor/parameters.h>
#include <qor/raw_exchange.h>
#include <qor/reader_keys.h>
#include <qor/reader_list.h>
#include <qor/reader_time.h>
#include <qor/relay.h>
#include <qor/rf.h>
#include <qor/rf_analog.h>
#include <qor/sam.h>
#include <qor/secure_messages.h>
#include <qor/security_object.h>
#include <qor/service.h>
#include <qor/signals.h>
#include <qor/sleep.h>
#include <qor/status.h>
#include <qor/subscription.h>
#include <qor/tag_queries.h>
#include <qor/tls.h>
#include <qor/transparent_mode.h>
#include <qor/travel_document.h>
#include <qor/uart_speed.h>
#include <qor/ultralight_c.h>
#include <qor/user_data.h>
#include <qor/x509.h>

#endif
