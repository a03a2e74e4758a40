// Security level 0: the host gives a MIFARE Plus card its first keys, in plain I-blocks.
#pragma once

#include "core/reader.hpp"
#include "iso14443_4/mifare_plus/addresses.hpp"

namespace qor::mifare_plus {

QOR_STATUS from_card_status(uint8_t card_status);

// For a card that is in ISO/IEC 14443-4 mode.
Status write_perso(Reader& reader, Address address, FixedView<16> value);
Status commit_perso(Reader& reader);

struct FirstKeys {
  FixedView<16> master;
  FixedView<16> configuration;
  FixedView<16> level2_switch;
  FixedView<16> level3_switch;
  FixedView<16> level1_authentication;
  FixedView<16> select_vc;
  FixedView<16> proximity_check;
  FixedView<16> vc_polling_enc;
  FixedView<16> vc_polling_mac;
};

// From the mode switch to the deselect.
Status personalise(Reader& reader, const FirstKeys& keys);

}  // namespace qor::mifare_plus
