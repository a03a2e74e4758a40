#include "core/commands/relay.hpp"

#include "core/commands/shapes.hpp"

namespace qor {
namespace {

constexpr Command kLockOn{0x60};
constexpr Command kSetOutput{0x61};
constexpr Command kGetState{0x62};

constexpr uint8_t kControlBlockFollows = 1;
constexpr uint8_t kOneInput = 1;

}  // namespace

Status set_lock_on(Reader& reader, uint16_t value) {
  return status_of(reader.command(word_request(kLockOn, value)));
}

Status set_relay(Reader& reader, uint8_t state) {
  return status_of(reader.command({kSetOutput, state}));
}

Status control_outputs(Reader& reader, const ByteArray<4>& first_bytes, uint8_t byte5) {
  return reader.send({kSetOutput, 0, kControlBlockFollows},
                     Block{}.bytes(first_bytes).bytes({0, byte5, 0}));
}

Result<ByteArray<3>> read_io_state(Reader& reader) {
  QOR_TRY(answer, query_strictly(reader, {kGetState}));
  return answer.fields().array<3>();
}

Result<uint8_t> read_input_state(Reader& reader, uint8_t input) {
  QOR_TRY(answer, query_strictly(reader, {kGetState, kOneInput, input}));
  return answer.fields().u8();
}

}  // namespace qor
