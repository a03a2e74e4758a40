#include "core/commands/boot_frame.hpp"

#include <qor/lowlevel/boot_frame.h>

#include "core/ftdi_link.hpp"

uint8_t OutputData[8];
uint8_t OutputFrame[22];
uint8_t FrameS[600];
uint8_t FrameR[32750];

namespace qor {
namespace {

// An extended (8,4) Hamming code: any two of these differ in four bits or more.
constexpr uint8_t kNibbleCodes[] = {0x00, 0x87, 0x99, 0x1E, 0xAA, 0x2D, 0x33, 0xB4,
                                    0x4B, 0xCC, 0xD2, 0x55, 0xE1, 0x66, 0x78, 0xFF};

constexpr uint8_t kStart = 0x81;
constexpr uint8_t kTrailer[] = {0xBD, 0xDB};
constexpr size_t kTypeOffset = 1;

ByteArray<2> coded(uint8_t byte) { return {kNibbleCodes[byte >> 4], kNibbleCodes[byte & 0x0F]}; }

bool is_whole(const Result<size_t>& missing) { return missing && *missing == 0; }

}  // namespace

void code_boot_frame(uint8_t type) {
  ByteWriter frame;
  frame.u8(kStart).u8(type == 1 ? '~' : 'w');
  uint32_t sum = 7;
  for (const uint8_t byte : OutputData) {
    frame.bytes(coded(byte));
    sum += byte;
  }
  copy_bytes(frame.bytes(coded(low_byte(sum))).bytes(kTrailer), OutputFrame);
}

bool send_boot_command(Reader& reader, uint8_t command, uint8_t type, uint8_t value) {
  copy_bytes(ByteArray<3>{command, value, 0}, OutputData);
  code_boot_frame(type);
  const ByteSpan sent{FrameS, sizeof OutputFrame};
  const ByteSpan echo{FrameR, sizeof OutputFrame};
  copy_bytes(OutputFrame, sent);

  if (reader.handle().comm.use != USE_FTDI) return false;
  const ftdi::Handle bridge = reader.handle().ftHandle;
  static_cast<void>(ftdi::purge(bridge));  // a dead link shows in the write
  if (!is_whole(write_with_retries(bridge, sent)) || !is_whole(read_with_retries(bridge, echo))) {
    return false;
  }
  echo[kTypeOffset] = sent[kTypeOffset];  // the controller need not repeat the type
  return equal(sent, echo);
}

}  // namespace qor
