#include "core/commands/service.hpp"

#include "core/commands/sleep.hpp"

namespace qor {
namespace {

constexpr Command kSetService{0xCB};
constexpr Command kGetService{0xCD};
constexpr Command kGetStatus{0xE6};

// First parameters of kGetService.
constexpr uint8_t kServiceData = 0;
constexpr uint8_t kI2cDevices = 1;
constexpr uint8_t kLockStatus = 2;

constexpr uint8_t kExtendedStatus = 1;

}  // namespace

Result<ByteArray<4>> read_reader_status(Reader& reader) {
  QOR_CHECK(rouse(reader));
  QOR_TRY(answer, reader.query({kGetStatus}));
  return answer.fields().array<4>();
}

Result<Bytes> read_extended_status(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetStatus, kExtendedStatus}));
  ByteReader fields = answer.fields();
  QOR_TRY(count, fields.u8());
  return to_bytes(at_most(fields.rest(), count));
}

Result<uint32_t> read_service_data(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetService, kServiceData}));
  return answer.fields().le32();
}

Status write_service_data(Reader& reader, FixedView<4> data) {
  return reader.send({kSetService}, data);
}

Result<I2cDevices> read_i2c_devices(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetService, kI2cDevices}));
  ByteReader fields = answer.fields();
  QOR_TRY(count, fields.u8());
  QOR_TRY(devices, fields.le32());
  return I2cDevices{count, devices};
}

Result<bool> read_lock_status(Reader& reader) {
  QOR_TRY(answer, reader.query({kGetService, kLockStatus}));
  QOR_TRY(flags, answer.fields().fixed<2>());
  return flags[0] == 1 && flags[1] == 1;
}

}  // namespace qor
