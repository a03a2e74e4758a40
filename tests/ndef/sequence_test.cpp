// Long runs of operations on every kind of card, against a list of records.
#include <memory>
#include <random>

#include "fixture.hpp"

namespace qor::test {
namespace {

// Written out here, so that the card's bytes are checked against something other than the library.
Data message_of(const Records& records) {
  Data message;
  for (const Record& record : records) {
    const std::size_t size = record.payload.size();
    const int flags = (&record == &records.front() ? 0x80 : 0) |
                      (&record == &records.back() ? 0x40 : 0) | (size < 256 ? 0x10 : 0) |
                      (record.id.empty() ? 0 : 0x08);
    message.push_back(static_cast<uint8_t>(flags | record.tnf));
    message.push_back(static_cast<uint8_t>(record.type.size()));
    message = message + (size < 256 ? Data{static_cast<uint8_t>(size)}
                                    : Data{0, 0} + sw(static_cast<uint16_t>(size)));
    if (!record.id.empty()) message.push_back(static_cast<uint8_t>(record.id.size()));
    message = message + record.type + record.id + record.payload;
  }
  return message;
}

struct Range {
  std::size_t start, size;
};

struct Subject {
  const char* name;
  uint8_t type;
  // The linear addresses that are the message TLV's to use. None: a Type 4 tag.
  std::vector<Range> room = {};
  std::vector<std::size_t> foreign_sectors = {};
  // Put in front of the message TLV after formatting, with a Memory Control TLV among them.
  const char* control_tlvs = nullptr;
};

void PrintTo(const Subject& subject, std::ostream* out) { *out << subject.name; }

const Subject kSubjects[] = {
    {"Ultralight", 0x01, {{0, 48}}},
    {"Ntag213", 0x08, {{5, 139}}},
    {"Ntag216", 0x0A, {{5, 867}}},
    {"Ntag216Reserved", 0x0A, {{10, 105}, {124, 748}}, {}, "01 03 E8 0E 66 02 03 83 09 04"},
    {"Classic1k", 0x21, {{32, 720}}},
    {"Classic1kGaps", 0x21, {{32, 48}, {128, 96}, {320, 384}}, {2, 5, 6, 15}},
    {"Classic1kReserved", 0x21, {{39, 89}, {176, 129}, {321, 431}}, {3}, "FD 00 02 03 81 10 05"},
    {"Classic4k", 0x22, {{32, 720}, {800, 2640}}},
    {"Classic4kGaps", 0x22, {{32, 672}, {848, 624}, {1520, 240}, {2000, 1440}}, {15, 17, 31, 33}},
    {"Type4", 0x12},
};

constexpr std::size_t kFileSize = 600;

class NdefSequence : public NdefTest, public ::testing::WithParamInterface<Subject> {
 protected:
  void SetUp() override {
    Rig::drop_default_reader();
    if (subject.room.empty()) return present(type4);
    if (subject.type >= 0x20) {
      auto classic = std::make_unique<MifareClassic>(subject.type, subject.type == 0x21 ? 16 : 40);
      give_away(*classic, subject.foreign_sectors);
      card = std::move(classic);
    } else {
      card = std::make_unique<Type2Tag>(subject.type, 888, 924);
      present(*card);
      ASSERT_EQ(format(), QOR_OK);
    }
    // Whatever is not the message's own has a pattern in it, so that a stray write shows.
    const std::size_t start = subject.room[0].start;
    const std::size_t end = subject.type == 0x22 ? 752 : card->linear_size;
    card->set_linear(start, counting(end - start, 1));
    if (subject.type == 0x22) card->set_linear(800, counting(2640, 1));
    if (subject.control_tlvs) {
      card->set_linear(subject.type >= 0x20 ? 32 : 0, bytes(subject.control_tlvs));
    }
    card->set_linear(start, bytes("03 00 FE"));
    pristine = outside_the_room();
  }

  Data room() const {
    Data data;
    for (const Range& range : subject.room) data = data + card->linear(range.start, range.size);
    return data;
  }

  Data outside_the_room() const {
    const Data memory = card->memory;
    for (const Range& range : subject.room) card->set_linear(range.start, Data(range.size));
    return std::exchange(card->memory, memory);
  }

  static Data tlv_of(const Data& message) {
    const auto size = static_cast<uint16_t>(message.size());
    return (size < 255 ? Data{3, static_cast<uint8_t>(size)} : Data{3, 0xFF} + sw(size)) + message;
  }

  bool fits(const Records& list) const {
    const Data message = message_of(list);
    return card ? tlv_of(message).size() <= room().size() : message.size() + 2 <= kFileSize;
  }

  void expect_card_holds(const Records& list) {
    ASSERT_EQ(records(), list);  // before the count, which would hide a stale cache
    ASSERT_EQ(count(), QOR_OK);
    const auto size = static_cast<uint8_t>(list.size());
    ASSERT_EQ(counts, (Data{1, size, list.empty(), 1, size}));
    if (card) {
      const Data tlv = tlv_of(message_of(list));
      ASSERT_EQ(slice(room(), 0, tlv.size()), tlv);
      ASSERT_EQ(outside_the_room(), pristine);
    } else {
      ASSERT_EQ(type4.message(), message_of(list));
    }
  }

  std::size_t below(std::size_t limit) { return random() % limit; }

  // Often of a size that brings the message close to 255 bytes, or to the end of the room.
  Record next_record(const Records& list) {
    Record record{static_cast<uint8_t>(1 + below(6))};
    if (record.tnf <= 4) record.type = counting(2 + below(3), 'a');
    if (below(3) == 0) record.id = counting(1 + below(3), 'i');
    const std::size_t used = message_of(list).size() + message_of({record}).size();
    const std::size_t goals[] = {used, used + below(40), 253,
                                 card ? room().size() - 8 : kFileSize - 6};
    const std::size_t goal = goals[below(4)] + below(8);
    record.payload = counting(std::max(goal, used) - used, static_cast<uint8_t>(below(200)));
    return record;
  }

  void step(Records& list) {
    const std::size_t choice = below(20);
    if (choice < 11) {
      Records longer = list;
      longer.push_back(next_record(list));
      ASSERT_EQ(append(longer.back()), fits(longer) ? QOR_OK : QOR_BUFFER_OVERFLOW);
      if (fits(longer)) list = longer;
    } else if (choice < 18) {
      ASSERT_EQ(erase_last(), list.empty() && card ? QOR_NDEF_MESSAGE_NOT_FOUND : QOR_OK);
      if (!list.empty()) list.pop_back();
    } else {
      const bool plain = subject.foreign_sectors.empty() && !subject.control_tlvs;
      ASSERT_EQ(choice == 19 && plain ? format() : erase_all(), QOR_OK);
      list.clear();
    }
  }

  // Runs `change` with the card gone from its write number `lost` on. False when there is no such
  // write.
  template <typename Change>
  bool torn(Change change, std::size_t lost) {
    std::size_t writes = 0;
    const auto pull_at = [&](bool writing) {
      if (writing && writes++ == lost) firmware.remove_card();
      return false;
    };
    firmware.intercept = [&](const Call& call) {
      // An APDU of the whole-command kind is only announced here, by a length that a read lacks.
      return pull_at(is_write(call) || (call.code == 0x94 && call.length > 14));
    };
    const QOR_STATUS status = change();
    firmware.intercept = nullptr;
    EXPECT_EQ(status, writes <= lost ? QOR_OK : card ? QOR_NO_CARD : QOR_WRITING_ERROR);
    present(card ? static_cast<Card&>(*card) : type4);
    return writes > lost;
  }

  bool append_torn(const Record& record, std::size_t lost) {
    return torn([&] { return append(record); }, lost);
  }

  const Subject& subject = GetParam();
  std::unique_ptr<MemoryCard> card;
  Type4Tag type4{kFileSize, 100};
  Data pristine;
  std::mt19937 random{4};
};

TEST_P(NdefSequence, TheCardAgreesWithAList) {
  Records list;
  const int steps = subject.type == 0x22 ? 50 : 150;  // a 4K card is slow to read
  for (int i = 0; i < steps; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NO_FATAL_FAILURE(step(list));
    ASSERT_NO_FATAL_FAILURE(expect_card_holds(list));
  }
}

TEST_P(NdefSequence, AMessageMovesAsItGrowsPast254BytesAndBack) {
  const Records both{sample(240), sample(20)};
  if (!fits(both)) return;
  for (const Record& record : both) ASSERT_EQ(append(record), QOR_OK);
  expect_card_holds(both);
  ASSERT_EQ(erase_last(), QOR_OK);
  expect_card_holds({both[0]});
}

TEST_P(NdefSequence, PullingTheCardKeepsTheEarlierRecords) {
  // None of these grows past 254 bytes, which makes the message move (below).
  const std::pair<Records, Record> cases[] = {{{}, sample(20)},
                                              {{sample(3), sample(4)}, sample(20)},
                                              {{sample(100)}, sample(140)},
                                              {{sample(260)}, sample(200)}};
  for (const auto& [before, record] : cases) {
    Records after = before;
    after.push_back(record);
    if (!fits(after)) continue;
    for (std::size_t lost = 0;; ++lost) {
      SCOPED_TRACE(std::to_string(record.payload.size()) + " at " + std::to_string(lost));
      ASSERT_EQ(erase_all(), QOR_OK);
      for (const Record& earlier : before) ASSERT_EQ(append(earlier), QOR_OK);
      if (!append_torn(record, lost)) {
        EXPECT_GE(lost, 2U);
        break;
      }
      ASSERT_EQ(records(), before);
      ASSERT_EQ(append(record), QOR_OK);
      ASSERT_NO_FATAL_FAILURE(expect_card_holds(after));
    }
  }
}

TEST_P(NdefSequence, PullingTheCardDuringAMoveLeavesAnEmptyMessage) {
  const std::pair<Records, Record> cases[] = {{{sample(200)}, sample(200)},
                                              {{sample(3), sample(4), sample(235)}, sample(2)}};
  for (const auto& [before, record] : cases) {
    Records after = before;
    after.push_back(record);
    if (!fits(after)) continue;
    for (std::size_t lost = 0;; ++lost) {
      SCOPED_TRACE(std::to_string(record.payload.size()) + " at " + std::to_string(lost));
      ASSERT_EQ(erase_all(), QOR_OK);
      for (const Record& earlier : before) ASSERT_EQ(append(earlier), QOR_OK);
      if (!append_torn(record, lost)) {
        // Emptied, reopened, moved, added to, and given its length.
        if (card) {
          EXPECT_GE(lost, 5U);
        }
        break;
      }
      // Nothing moves in a Type 4 file. Elsewhere no write comes before the one that empties it.
      if (card) {
        ASSERT_NO_FATAL_FAILURE(expect_card_holds(lost == 0 ? before : Records{}));
      } else {
        ASSERT_EQ(records(), before);
      }
    }
    ASSERT_NO_FATAL_FAILURE(expect_card_holds(after));
  }
}

TEST_P(NdefSequence, PullingTheCardDuringAnEraseLeavesTheOldRecordsOrTheNew) {
  // The last one shrinks below 255 bytes, which makes the message move back over its length field.
  const Records cases[] = {{sample(20)},
                           {sample(3), sample(4), sample(20)},
                           {sample(100), sample(300)},
                           {sample(260), sample(200)},
                           {sample(240), sample(20)}};
  for (const Records& before : cases) {
    if (!fits(before)) continue;
    const Records after(before.begin(), before.end() - 1);
    const bool moves = card && message_of(before).size() >= 255 && message_of(after).size() < 255;
    // What a pull leaves may only go from the old records to an empty message, and from either of
    // those to the new records; an empty message only where the message moves.
    int stage = 0;
    for (std::size_t lost = 0;; ++lost) {
      SCOPED_TRACE(std::to_string(before.size()) + " records, at " + std::to_string(lost));
      ASSERT_EQ(erase_all(), QOR_OK);
      for (const Record& record : before) ASSERT_EQ(append(record), QOR_OK);
      if (!torn([&] { return erase_last(); }, lost)) break;
      const Records held = records();
      const int now = held == before ? 0 : held.empty() && moves ? 1 : held == after ? 2 : -1;
      ASSERT_GE(now, stage) << ::testing::PrintToString(held);
      stage = now;
      ASSERT_EQ(count(), QOR_OK);
      const auto size = static_cast<uint8_t>(held.size());
      ASSERT_EQ(counts, (Data{1, size, held.empty(), 1, size}));
      if (card) {
        ASSERT_EQ(outside_the_room(), pristine);
      }
      // The erase can be repeated on the old records. The new ones are as a whole erase leaves
      // them, up to the end of the message.
      if (held == before) {
        ASSERT_EQ(erase_last(), QOR_OK);
      }
      if (held == before || held == after) {
        ASSERT_NO_FATAL_FAILURE(expect_card_holds(after));
      }
    }
    ASSERT_NO_FATAL_FAILURE(expect_card_holds(after));
  }
}

INSTANTIATE_TEST_SUITE_P(Cards, NdefSequence, ::testing::ValuesIn(kSubjects),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace qor::test
