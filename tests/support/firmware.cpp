#include "support/firmware.hpp"

#include <utility>

namespace qor::test {
namespace {

constexpr std::size_t kIntroSize = 7;
constexpr std::uint8_t kChecksumError = 0x02;
constexpr std::uint8_t kNoCard = 0x08;
constexpr std::uint8_t kNotSupported = 0x09;

bool checksum_holds(DataView data) {
  return !data.empty() && data.back() == frame_checksum(data.first(data.size() - 1));
}

}  // namespace

Firmware::Firmware() {
  install_identity();
  installing_card_ = true;
  install_card_identity();
  installing_card_ = false;
}

void Firmware::install_identity() {
  on(0x10, [this](const Call& call) { answer(call, le_bytes(reader_type, 4)); });
  on(0x11, [this](const Call& call) { answer(call, le_bytes(serial_number, 4)); });
  on(0x29, [this](const Call& call) { answer(call, {}, firmware_major, firmware_minor); });
  on(0x2A, [this](const Call& call) { answer(call, {}, 2, 1); });
  on(0x2B, [this](const Call& call) { answer(call, {}, 77); });
  on(0x40,
     [this](const Call& call) { answer(call, Data(serial_text.begin(), serial_text.end())); });
  on(0x3D, [this](const Call& call) {
    reports_cards = (call.par0 & 1) != 0;
    answer(call);
  });
}

void Firmware::install_card_identity() {
  on(0x3C, [this](const Call& call) { answer(call, {}, card_->type); });
  on(0x2C, [this](const Call& call) {
    Data field = card_->uid;
    field.resize(10);
    answer(call, field, card_->sak, static_cast<std::uint8_t>(card_->uid.size()));
  });
  on(0x13, [this](const Call& call) {
    if (call.par0 == 1) return answer(call, le_bytes(card_->atqa, 2), card_->sak);
    answer(call, slice(card_->uid, 0, 4), card_->type);
  });
}

void Firmware::on(std::uint8_t code, Handler handler) {
  const auto held = lock();
  entries_[code] = {std::move(handler), true, installing_card_};
}

void Firmware::on_intro(std::uint8_t code, Handler handler) {
  const auto held = lock();
  entries_[code] = {std::move(handler), false, installing_card_};
}

void Firmware::answer(const Call& call, DataView data, std::uint8_t val0, std::uint8_t val1) {
  const auto length = static_cast<std::uint8_t>(data.empty() ? 0 : data.size() + 1);
  send_sealed(Data{0xDE, call.code, 0xED, length, val0, val1});
  if (!data.empty()) send_sealed(data);
}

void Firmware::refuse(std::uint8_t error) { send_sealed(Data{0xEC, error, 0xCE, 0, 0, 0}); }

void Firmware::acknowledge(const Call& call) {
  send_sealed(Data{0xAC, call.code, 0xCA, call.length, call.par0, call.par1});
}

void Firmware::send_sealed(DataView data) { send(copy(data) + Data{frame_checksum(data)}); }

void Firmware::expect(std::size_t count, std::function<void(const Data&)> next) {
  expected_ = count;
  next_ = std::move(next);
}

void Firmware::expect_block(std::size_t length, std::function<void(const Data&)> next) {
  expect(length, [this, then = std::move(next)](const Data& block) {
    if (!checksum_holds(block)) return refuse(kChecksumError);
    then(slice(block, 0, block.size() - 1));
  });
}

void Firmware::present(Card& card) {
  const auto held = lock();
  card_ = &card;
  std::erase_if(entries_, [](const auto& entry) { return entry.second.needs_card; });
  installing_card_ = true;
  install_card_identity();
  card.install(*this);
  installing_card_ = false;
  if (!reports_cards) return;
  std::string uid = hex(card.uid);
  std::erase(uid, ' ');
  send(bytes("'!" + uid + "!'"));
}

void Firmware::remove_card() {
  const auto held = lock();
  card_ = nullptr;
  if (reports_cards) send(bytes("'!!'"));
}

void Firmware::on_bytes(DataView data) {
  input_.insert(input_.end(), data.begin(), data.end());
  for (;;) {
    // Between commands, whatever does not start an intro is noise.
    while (!next_ && !input_.empty() && input_[0] != 0x55) input_.erase(input_.begin());
    const std::size_t count = next_ ? expected_ : kIntroSize;
    if (input_.size() < count) return;
    const Data taken = slice(input_, 0, count);
    input_.erase(input_.begin(), input_.begin() + std::ssize(taken));
    if (next_) {
      std::exchange(next_, nullptr)(taken);
    } else {
      start(taken);
    }
  }
}

void Firmware::on_reset() {
  input_.clear();
  next_ = nullptr;
  send(bytes("03 55 55 BB"));
}

void Firmware::start(const Data& intro) {
  if (intro[2] != 0xAA || !checksum_holds(intro)) return refuse(kChecksumError);
  const Call call{intro[1], intro[3], intro[4], intro[5], {}};
  const auto entry = entries_.find(call.code);
  if (call.length == 0 || (entry != entries_.end() && !entry->second.takes_block)) {
    return dispatch(call);
  }
  acknowledge(call);
  expect_block(call.length, [this, call](const Data& block) {
    dispatch({call.code, call.length, call.par0, call.par1, block});
  });
}

void Firmware::dispatch(const Call& call) {
  calls.push_back(call);
  if (intercept && intercept(call)) return;
  const auto entry = entries_.find(call.code);
  if (entry == entries_.end()) return refuse(kNotSupported);
  if (entry->second.needs_card && !card_) return refuse(kNoCard);
  Handler{entry->second.handler}(call);  // a copy: the handler may replace itself
}

Data le_bytes(std::uint32_t value, std::size_t width) {
  Data data;
  for (; width > 0; --width, value >>= 8) data.push_back(static_cast<std::uint8_t>(value));
  return data;
}

std::uint32_t le_value(DataView data) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < data.size(); ++i) value |= std::uint32_t{data[i]} << (8 * i);
  return value;
}

}  // namespace qor::test
