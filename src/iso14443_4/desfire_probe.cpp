#include "iso14443_4/desfire_probe.hpp"

#include <cstdio>

#include "iso14443_4/blocks.hpp"
#include "iso14443_4/card_reply.hpp"

namespace qor {
namespace {

constexpr Command kGetDesfireUid{0x80};

struct VersionFrame {
  uint8_t command;
  uint8_t timeout;
  size_t size;
};

// GetVersion, and twice "additional frame".
constexpr VersionFrame kVersionFrames[] = {{0x60, 150, 7}, {0xAF, 20, 7}, {0xAF, 20, 14}};
constexpr size_t kPcbAndStatus = 2;

void print_component(const char* name, FixedView<7> part) {
  std::printf(
      "\nDESFIRE::%s:\n\t\t"
      "vendor_id= %02X | type= %02X | subtype= %02X ||\n\t\t"
      " version_major= %02X | version_minor= %02X ||\n\t\t"
      " storage_size= %02X | protocol= %02X\n",
      name, part[0], part[1], part[2], part[3], part[4], part[5], part[6]);
}

void print_number(const char* name, ByteView bytes) {
  std::printf("\nDESFIRE::%s: ", name);
  for (const uint8_t byte : bytes) std::printf("%02X:", byte);
}

}  // namespace

void print_desfire_version_record(FixedView<kDesfireVersionSize> version) {
  std::printf("\nDESFIRE::************************\n");
  print_component("hardware", version.subspan<0, 7>());
  print_component("software", version.subspan<7, 7>());
  print_number("uid", version.subspan<14, 7>());
  print_number("batch_number", version.subspan<21, 5>());
  std::printf("\nDESFIRE::production_year= %d | production_week= %d\n\n", version[27], version[26]);
}

Status probe_desfire_version(Reader& reader) {
  QOR_CHECK(start_block_channel(reader));
  Bytes version;
  for (const VersionFrame& frame : kVersionFrames) {
    QOR_TRY(block, exchange_on_channel(reader, {&frame.command, 1}, frame.timeout));
    if (block.bytes.size() != kPcbAndStatus + frame.size) return fail(QOR_PARAMETERS_ERROR);
    append(version, ByteView{block.bytes}.last(frame.size));
  }
  print_desfire_version_record(ByteView{version}.first<kDesfireVersionSize>());
  return {};
}

Status probe_desfire_uid(Reader& reader) {
  QOR_CHECK(reader.command({kGetDesfireUid}));
  return status_of(read_card_reply(reader, kGetDesfireUid));
}

}  // namespace qor
