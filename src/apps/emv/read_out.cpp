#include "apps/emv/read_out.hpp"

#include <algorithm>

#include <qor/emv.h>

#include "apps/emv/commands.hpp"
#include "apps/emv/dol.hpp"
#include "apps/emv/finders.hpp"
#include "apps/emv/transaction.hpp"
#include "base/hex.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace qor::emv {
namespace {

constexpr uint8_t kSw1Success = 0x90;
constexpr unsigned kLastRecordNumber = 255;
constexpr size_t kMaxPanSize = (QOR_EMV_PAN_SIZE - 1) / 2;

// Names the step in the log if it has failed.
template <class T>
Result<T> logged(Result<T> result, const char* step, const char* wanted = "OK") {
  if (!result) {
    log::dp(log::kApi, "%s:> status != %s (%d vs 0)", step, wanted,
            static_cast<int>(result.error()));
  }
  return result;
}

// One visit to a card. It keeps every answer, because later steps search the earlier ones.
class ReadOut {
 public:
  explicit ReadOut(Reader& reader) : reader_(reader) {}

  const Node* answers() const { return answers_.first(); }

  // Selects the environment, and reads its directory if it has one.
  Status open(std::string_view df_name) {
    QOR_TRY(response, logged(select(reader_, as_bytes(df_name)), "APDUTransceive()", "QOR_OK"));
    if (response.sw >> 8 != kSw1Success) return fail(QOR_APDU_TRANSCEIVE_ERROR);
    QOR_TRY(fci, logged(keep(response.data), "newEmvTag()", "QOR_OK"));
    if (const auto sfi = directory_sfi(fci)) read_directory(*sfi);
    return {};
  }

  // Starts the first application, and reads all the records that it points to.
  Status read_application() {
    QOR_TRY(aid, logged(first_usable_aid(answers()), "getAid()"));
    QOR_TRY(response, logged(select(reader_, aid), "getAid OK -> APDUTransceive()", "QOR_OK"));
    QOR_TRY(fci, logged(keep(response.data), "getAid OK -> newEmvTag()"));
    QOR_TRY(afl, start_processing(fci));
    for (const QOR_EMV_AFL& file : afl) {
      // Record 0 would be whichever record is current.
      for (unsigned number = std::max(file.first_record, uint8_t{1}); number <= file.last_record;
           ++number) {
        static_cast<void>(keep_record(file.sfi, number));  // the others may do
      }
    }
    return {};
  }

  Result<LogEntry> find_log() {
    const Node* start = last_directory_record_;
    if (const auto aid = first_usable_aid(answers())) {
      QOR_TRY(response, logged(select(reader_, *aid), "getAid -> APDUTransceive()", "QOR_OK"));
      QOR_TRY(fci, logged(keep(response.data), "getAid -> newEmvTag()"));
      start = fci;
    }
    return logged(first_usable_log_entry(start), "getLogEntry()");
  }

  Result<const Node*> read_log_format() {
    QOR_TRY(response,
            logged(get_data(reader_, kLogFormat), "getLogEntry -> APDUTransceive()", "QOR_OK"));
    return logged(keep(response.data), "getLogEntry -> newEmvTag()");
  }

 private:
  Result<const Node*> keep(ByteView answer) {
    QOR_TRY(tree, parse(answer));
    return answers_.add(std::move(tree));
  }

  Result<const Node*> keep_record(uint8_t sfi, unsigned number) {
    QOR_TRY(record, read_record(reader_, sfi, low_byte(number)));
    return keep(record);
  }

  void read_directory(uint8_t sfi) {
    for (unsigned number = 1; number <= kLastRecordNumber; ++number) {
      const auto record = keep_record(sfi, number);
      if (!record) break;
      last_directory_record_ = *record;
    }
  }

  Result<Afl> start_processing(const Node* fci) {
    QOR_TRY(data, logged(processing_options_data(fci),
                         "getAid OK -> formatGetProcessingOptionsDataField()"));
    QOR_TRY(response, logged(get_processing_options(reader_, data),
                             "getAid OK -> APDUTransceive#2 SW(00|00)", "QOR_OK"));
    QOR_TRY(options, logged(keep(response.data), "getAid -> newEmvTag#2 ()"));
    return logged(find(options, kAfl) ? find_afl(options) : find_format1_afl(options), "getAfl()",
                  "QOR_OK");
  }

  Reader& reader_;
  Chain answers_;
  const Node* last_directory_record_ = nullptr;
};

// Goes through the whole log, of which only record 1, the newest, has to be there.
Result<Bytes> read_newest_record(Reader& reader, LogEntry log, size_t record_size) {
  if (record_size == 0 || record_size > QOR_EMV_MAX_RECORD) return fail(EMV_ERR_TAG_WRONG_SIZE);
  if (log.record_count == 0) return fail(EMV_ERR_READING_RECORD);
  QOR_TRY(newest, read_record(reader, log.sfi, 1));
  if (newest.size() < record_size) return fail(EMV_ERR_READING_RECORD);
  for (unsigned number = 2; number <= log.record_count; ++number) {
    static_cast<void>(read_record(reader, log.sfi, low_byte(number)));
  }
  return std::move(newest);
}

}  // namespace

Status read_pan(Reader& reader, std::string_view df_name, std::span<char> text) {
  ReadOut card{reader};
  QOR_CHECK(card.open(df_name));
  static_cast<void>(card.read_application());  // what came before a failure may hold the number
  const Node* pan = find_child(card.answers(), kPan);
  if (!pan) return fail(EMV_ERR_AFL_NOT_FOUND);
  if (pan->value_length == 0 || pan->value_length > kMaxPanSize) {
    return fail(EMV_ERR_TAG_WRONG_SIZE);
  }
  std::string digits = to_hex(value_of(*pan), LetterCase::Lower);
  copy_text(digits, text);
  wipe(digits.data(), digits.size());
  return {};
}

Result<std::string> read_last_transaction(Reader& reader, std::string_view df_name) {
  ReadOut card{reader};
  QOR_CHECK(card.open(df_name));
  QOR_TRY(log, card.find_log());
  QOR_TRY(layout, card.read_log_format());
  QOR_TRY(record_size, logged(list_length(layout), "getLogEntry -> getListLength()"));
  QOR_TRY(record, read_newest_record(reader, log, record_size));
  return describe_transaction(layout->dol, record);
}

}  // namespace qor::emv
