#include "core/commands/rf_analog.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kSetRegisters{0x7D};
constexpr Command kGetRegisters{0x7E};

constexpr uint8_t kRestoreDefaults = 1;

// Places in the block. The last one depends on the protocol.
enum Register { kRfCfg, kRxThreshold, kGsNOn, kCwGsP, kGsNOff, kModGsP = kGsNOff };

struct Field {
  Register place;
  int lowest_bit;
  uint8_t mask;
};

constexpr Field kMinLevel{kRxThreshold, 4, 0x0F};
constexpr Field kCollLevel{kRxThreshold, 0, 0x07};
constexpr Field kRfLevelAmp{kRfCfg, 7, 0x01};
constexpr Field kRxGain{kRfCfg, 4, 0x07};
constexpr Field kRfLevel{kRfCfg, 0, 0x0F};
constexpr Field kCarrierNOn{kGsNOn, 4, 0x0F};
constexpr Field kModulationNOn{kGsNOn, 0, 0x0F};
constexpr Field kCarrierP{kCwGsP, 0, 0x3F};
constexpr Field kCarrierNOff{kGsNOff, 4, 0x0F};
constexpr Field kModulationNOff{kGsNOff, 0, 0x0F};
constexpr Field kModulationP{kModGsP, 0, 0x3F};

template <size_t N>
struct Layout {
  size_t registers;
  std::array<Field, N> fields;
};

constexpr Layout<5> kReceiver{2, {kMinLevel, kCollLevel, kRfLevelAmp, kRxGain, kRfLevel}};
constexpr Layout<10> kTypeA{5,
                            {kMinLevel, kCollLevel, kRfLevelAmp, kRxGain, kRfLevel, kCarrierNOn,
                             kModulationNOn, kCarrierP, kCarrierNOff, kModulationNOff}};
constexpr Layout<9> kTypeB{5,
                           {kMinLevel, kCollLevel, kRfLevelAmp, kRxGain, kRfLevel, kCarrierNOn,
                            kModulationNOn, kCarrierP, kModulationP}};

constexpr uint8_t kStandardTypeATransmitter[] = {0x88, 0x20, 0x88};
constexpr uint8_t kStandardTypeBTransmitter[] = {0xF8, 0x3F, 0x06};

constexpr uint8_t code(RfProtocol protocol) { return static_cast<uint8_t>(protocol); }

template <size_t N>
Result<ByteArray<N>> read_fields(Reader& reader, RfProtocol protocol, const Layout<N>& layout) {
  QOR_TRY(answer, query_strictly(reader, {kGetRegisters, code(protocol)}));
  QOR_TRY(registers, answer.fields().take(layout.registers));
  ByteArray<N> values;
  for (size_t i = 0; i < N; ++i) {
    const Field& field = layout.fields[i];
    values[i] = low_byte(registers[field.place] >> field.lowest_bit & field.mask);
  }
  return values;
}

template <size_t N>
Bytes pack(const Layout<N>& layout, const ByteArray<N>& values) {
  Bytes registers(layout.registers);
  for (size_t i = 0; i < N; ++i) {
    const Field& field = layout.fields[i];
    registers[field.place] |= low_byte((values[i] & field.mask) << field.lowest_bit);
  }
  return registers;
}

Status write_registers(Reader& reader, RfProtocol protocol, ByteView registers) {
  return reader.send({kSetRegisters, code(protocol)}, registers, Final::Strict);
}

}  // namespace

Result<ReceiverFields> read_rf_receiver(Reader& reader, RfProtocol protocol) {
  return read_fields(reader, protocol, kReceiver);
}

Result<TypeAFields> read_rf_type_a(Reader& reader) {
  return read_fields(reader, RfProtocol::TypeA, kTypeA);
}

Result<TypeBFields> read_rf_type_b(Reader& reader) {
  return read_fields(reader, RfProtocol::TypeB, kTypeB);
}

Status write_rf_receiver(Reader& reader, RfProtocol protocol, const ReceiverFields& fields) {
  Bytes registers = pack(kReceiver, fields);
  if (protocol == RfProtocol::TypeA) append(registers, kStandardTypeATransmitter);
  if (protocol == RfProtocol::TypeB) append(registers, kStandardTypeBTransmitter);
  return write_registers(reader, protocol, registers);
}

Status write_rf_type_a(Reader& reader, const TypeAFields& fields) {
  return write_registers(reader, RfProtocol::TypeA, pack(kTypeA, fields));
}

Status write_rf_type_b(Reader& reader, const TypeBFields& fields) {
  return write_registers(reader, RfProtocol::TypeB, pack(kTypeB, fields));
}

Status restore_rf_defaults(Reader& reader, RfProtocol protocol) {
  return status_of(reader.command({kSetRegisters, code(protocol), kRestoreDefaults}));
}

}  // namespace qor
