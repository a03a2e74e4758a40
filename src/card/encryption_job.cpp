#include "card/encryption_job.hpp"

#include <ctime>

#include "card/exact_answer.hpp"

namespace qor {
namespace {

constexpr Command kGetNextCard{0xA1};
constexpr Command kGetCardSerial{0xA2};
constexpr Command kGetJobSerials{0xA3};
constexpr Command kGetNext{0xA4};

constexpr int64_t kReaderEpoch = 1'325'376'000;  // 2012-01-01 00:00:00
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kMaxStartMinutes = 0xFFFFFF;
constexpr int64_t kMaxLengthMinutes = 0x0FFFFF;

constexpr size_t kMaxJobData = 4;
constexpr auto kWorkingTime = 5ms;

// The start and the length in minutes. The reader's count lags by an hour, and by two while the
// host's time zone has daylight saving time.
Result<Block> encode(TimeWindow window) {
  const std::time_t from = window.from;
  std::tm local{};
  tzset();  // localtime_r() need not notice a change of the zone
  if (!localtime_r(&from, &local)) return fail(QOR_PARAMETERS_ERROR);
  const int64_t start = from - (local.tm_isdst == 0 ? kHour : 2 * kHour) - kReaderEpoch;
  const int64_t length = window.to - from;
  if (start < 0 || start / kMinute > kMaxStartMinutes) return fail(QOR_PARAMETERS_ERROR);
  if (length < 0 || length / kMinute > kMaxLengthMinutes) return fail(QOR_PARAMETERS_ERROR);
  return Block{}.le24(start / kMinute).le24(length / kMinute);
}

Result<Bytes> ask_for_window(Reader& reader, Command command, TimeWindow window, ByteView rest) {
  QOR_TRY(block, encode(window));
  QOR_CHECK(reader.begin_with_block({command}, block.bytes(rest)));
  pause(kWorkingTime);
  QOR_TRY(intro, reader.read_final(command));
  return reader.read_block(intro.length());
}

}  // namespace

Result<std::string> next_encrypted_card(Reader& reader, TimeWindow window) {
  QOR_TRY(card, ask_for_window(reader, kGetNextCard, window, {}));
  return std::string{as_text(card)};
}

Result<std::string> next_job_result(Reader& reader, TimeWindow window, uint32_t value,
                                    ByteView data) {
  if (data.size() > kMaxJobData) return fail(QOR_PARAMETERS_ERROR);
  QOR_TRY(answer, ask_for_window(reader, kGetNext, window,
                                 Block{}.le32(value).le32(data.size()).bytes(data)));
  const ByteArray<3> trailer{0xDA, 0xBE, low_byte(data.size())};
  const std::string_view text = as_text(answer);
  if (!text.ends_with(as_text(trailer))) return fail(QOR_COMMAND_FAILED);
  return std::string{text.substr(0, text.size() - trailer.size())};
}

Result<JobCardSerial> read_job_card_serial(Reader& reader) {
  QOR_TRY(bytes, exactly<4>(reader.query({kGetCardSerial}), QOR_PARAMETERS_ERROR));
  const uint32_t serial = little_endian(bytes);
  return JobCardSerial{serial, serial & 0x7FFF};
}

Result<JobSerials> read_job_serials(Reader& reader) {
  QOR_TRY(bytes, exactly<11>(reader.query({kGetJobSerials}), QOR_PARAMETERS_ERROR));
  const ByteView fields{bytes};
  const uint64_t low = little_endian(fields.subspan(3, 4));
  const uint64_t high = little_endian(fields.subspan(7, 4));
  return JobSerials{little_endian(fields.first(2)), high << 32 | low, fields[2]};
}

Result<uint32_t> read_job_serial(Reader& reader) {
  QOR_TRY(serials, read_job_serials(reader));
  return serials.job;
}

Result<SevrinSerial> read_sevrin_serial(Reader& reader) {
  QOR_TRY(serials, read_job_serials(reader));
  return SevrinSerial{serials.sevrin, serials.extra};
}

}  // namespace qor
