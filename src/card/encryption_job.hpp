// The card-encryption job that some readers run. The reader does all the cryptography.
#pragma once

#include <string>

#include "core/reader.hpp"

namespace qor {

// In seconds since 1970.
struct TimeWindow {
  uint32_t from;
  uint32_t to;
};

struct JobCardSerial {
  uint32_t serial;
  uint32_t low_bits;
};

struct JobSerials {
  uint32_t job;
  uint64_t sevrin;
  uint8_t extra;
};

struct SevrinSerial {
  uint64_t serial;
  uint8_t extra;
};

Result<std::string> next_encrypted_card(Reader& reader, TimeWindow window);
Result<std::string> next_job_result(Reader& reader, TimeWindow window, uint32_t value,
                                    ByteView data);

Result<JobCardSerial> read_job_card_serial(Reader& reader);
Result<JobSerials> read_job_serials(Reader& reader);
Result<uint32_t> read_job_serial(Reader& reader);
Result<SevrinSerial> read_sevrin_serial(Reader& reader);

}  // namespace qor
