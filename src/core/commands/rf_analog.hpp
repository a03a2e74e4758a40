// The analog settings of the PN512 front end, which the reader keeps for each protocol.
#pragma once

#include "core/reader.hpp"

namespace qor {

enum class RfProtocol : uint8_t { TypeA = 1, TypeB = 2, Iso14443At212 = 3, Iso14443At424 = 4 };

// Register fields, each right-aligned in a byte, under the names of the PN512 data sheet.

// MinLevel, CollLevel, RFLevelAmp, RxGain, RFLevel.
using ReceiverFields = ByteArray<5>;
// Those, and then CWGsNOn, ModGsNOn, CWGsP, CWGsNOff, ModGsNOff.
using TypeAFields = ByteArray<10>;
// Those of the receiver, and then CWGsNOn, ModGsNOn, CWGsP, ModGsP.
using TypeBFields = ByteArray<9>;

Result<ReceiverFields> read_rf_receiver(Reader& reader, RfProtocol protocol);
Result<TypeAFields> read_rf_type_a(Reader& reader);
Result<TypeBFields> read_rf_type_b(Reader& reader);

// For types A and B this also puts the transmitter back to its standard settings.
Status write_rf_receiver(Reader& reader, RfProtocol protocol, const ReceiverFields& fields);
Status write_rf_type_a(Reader& reader, const TypeAFields& fields);
Status write_rf_type_b(Reader& reader, const TypeBFields& fields);

Status restore_rf_defaults(Reader& reader, RfProtocol protocol);

}  // namespace qor
