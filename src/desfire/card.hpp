// Operations on the card as a whole. What a refusal leaves out of an answer is empty here.
#pragma once

#include <optional>

#include "desfire/exchange.hpp"

namespace qor::desfire {

struct UidAnswer {
  uint16_t card_status = 0;
  uint16_t exec_time = 0;
  ByteArray<7> uid{};
  uint8_t uid_size = 0;
};

struct FreeMemory {
  uint16_t card_status;
  uint16_t exec_time;
  std::optional<uint32_t> bytes;
};

struct ApplicationIds {
  uint16_t card_status;
  uint16_t exec_time;
  std::vector<uint32_t> aids;
  std::optional<uint8_t> count;
};

Result<UidAnswer> read_uid(Reader& reader, const Key& key, uint32_t aid, uint8_t key_number);
Result<FreeMemory> read_free_memory(Reader& reader);
Result<ApplicationIds> read_application_ids(Reader& reader, const Key& key);
Result<Report> format_card(Reader& reader, const Key& key);

Result<Report> set_configuration(Reader& reader, const Key& key, uint8_t first, uint8_t second);
// AID 0 stands for the card itself.
Result<Report> set_option(Reader& reader, const Key& key, uint32_t aid, uint8_t option,
                          ByteView data);
Result<Report> set_transaction_timer(Reader& reader, const Key& key, uint32_t aid, uint8_t timer);

}  // namespace qor::desfire
