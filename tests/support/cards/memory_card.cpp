/*
 * Serves block and linear commands out of `memory`. Each handler runs inside serve, which splits
 * the call into an Access and turns a thrown Refusal into an error reply. The subclass says where
 * addresses lie and which keys may touch them. Nothing is rolled back, so checks come before the
 * first byte is stored or sent.
 */
#include "support/cards/memory_card.hpp"

#include <algorithm>

namespace qor::test {
namespace {

constexpr std::uint8_t kKeyIndexExceeded = 0x07;
constexpr std::uint8_t kParametersError = 0x0F;
constexpr std::uint8_t kStreamFollows = 0xB9;
constexpr std::size_t kStreamPiece = 48;

std::size_t start_of(const Data& field) { return le_value(slice(field, 0, 2)); }
std::size_t size_of(const Data& field) { return le_value(slice(field, 2, 2)); }

}  // namespace

void MemoryCard::install(Firmware& firmware) {
  serve_block(firmware, 0x16, 0x18, [this, &firmware](const Access& access, std::size_t block) {
    firmware.answer(access.call, read_block(access, block));
  });
  serve_block(firmware, 0x17, 0x19, [this, &firmware](const Access& access, std::size_t block) {
    if (access.payload.size() != 16) throw Refusal{kParametersError};
    write_block(access, block);
    firmware.answer(access.call);
  });
  serve(firmware, 0x14, [this, &firmware](const Access& access) { read_linear(firmware, access); });
  serve(firmware, 0x15, [this, &firmware](const Access& access) {
    if (access.payload.size() != size_of(access.field)) throw Refusal{kParametersError};
    // Settles the rights for the whole range first, so a refusal leaves `memory` as it was.
    authorize_linear(access, access.payload.size(), true);
    set_linear(start_of(access.field), access.payload);
    firmware.answer(access.call);
  });
}

Data MemoryCard::linear(std::size_t address, std::size_t size) const {
  Data data;
  for (std::size_t i = 0; i < size; ++i) data.push_back(memory.at(offset_of(address + i)));
  return data;
}

void MemoryCard::set_linear(std::size_t address, DataView data) {
  for (const std::uint8_t byte : data) memory.at(offset_of(address++)) = byte;
}

void MemoryCard::serve(Firmware& firmware, std::uint8_t code, Operation operation) {
  firmware.on(code, [this, &firmware, run = std::move(operation)](const Call& call) {
    try {
      // take_apart is inside the try as well, so a short block or a bad key index also gets an
      // error reply.
      run(take_apart(call));
    } catch (const Refusal& refusal) {
      firmware.send_sealed(Data{0xEC, refusal.error, 0xCE, 0, refusal.val0, 0});
    }
  });
}

void MemoryCard::serve_block(Firmware& firmware, std::uint8_t absolute, std::uint8_t in_sector,
                             const std::function<void(const Access&, std::size_t)>& operation) {
  serve(firmware, absolute,
        [operation](const Access& access) { operation(access, access.field[0]); });
  // Here the second address byte is the sector, and the first is the block within it.
  serve(firmware, in_sector, [this, operation](const Access& access) {
    operation(access, block_number(access.field[1], access.field[0]));
  });
}

void MemoryCard::store(std::size_t offset, DataView data) {
  for (const std::uint8_t byte : data) memory.at(offset++) = byte;
}

// The block holds four address bytes, then the key if the mode carries one, then the payload. With
// par0 0x61 and 26 bytes, key B is bytes 4 to 9 and the payload is the last 16.
MemoryCard::Access MemoryCard::take_apart(const Call& call) const {
  const unsigned source = call.par0 & 0xF0U;
  const std::size_t key_size = source == 0x60 ? 6 : source == 0x80 ? 16 : 0;
  // Must come first: the payload size below is an unsigned subtraction, which would wrap.
  if (call.block.size() < 4 + key_size) throw Refusal{kParametersError};
  const std::vector<Data>& stored = source == 0x10 ? sam_keys : reader_keys;
  if (call.par1 >= stored.size()) throw Refusal{kKeyIndexExceeded};
  return {call, slice(call.block, 0, 4), (call.par0 & 1) != 0,
          key_size != 0 ? slice(call.block, 4, key_size) : stored[call.par1],
          slice(call.block, 4 + key_size, call.block.size() - 4 - key_size)};
}

// A start of 20 and a size of 30 are checked at 20, 32 and 48, once for each block touched.
void MemoryCard::authorize_linear(const Access& access, std::size_t size, bool writing) const {
  const std::size_t start = start_of(access.field);
  if (start + size > linear_size) throw kAddressExceeded;
  // The bytes of a block share their rights.
  for (std::size_t at = start; at < start + size; at += 16 - at % 16) {
    authorize(access, offset_of(at), writing);
  }
}

// The payload gives the bytes still wanted, the address field the size of this chunk. A stream
// sends all that is still wanted: 100 bytes go out in frames of 48, 48 and 4, and then the end
// mark.
void MemoryCard::read_linear(Firmware& firmware, const Access& access) const {
  const std::size_t remaining = le_value(access.payload);
  const bool streamed = streams && remaining > size_of(access.field);
  const std::size_t size = streamed ? remaining : size_of(access.field);
  authorize_linear(access, size, false);
  const Data data = linear(start_of(access.field), size);
  if (!streamed) {
    // Even no data comes with its checksum.
    firmware.send_sealed(Data{0xDE, 0x14, 0xED, static_cast<std::uint8_t>(size + 1), 0, 0});
    return firmware.send_sealed(data);
  }
  firmware.refuse(kStreamFollows);
  for (std::size_t at = 0; at < size; at += kStreamPiece) {
    const auto count = static_cast<std::uint8_t>(std::min(kStreamPiece, size - at));
    firmware.send(Data{0x00, count} + slice(data, at, count));
  }
  firmware.send(Data{0xDD});
}

}  // namespace qor::test
