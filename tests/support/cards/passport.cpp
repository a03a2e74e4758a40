/*
 * Plays the chip's side of basic access control and of the protected file reads after it. A host
 * selects the application, asks for a challenge and proves that it knows the MRZ keys; from then
 * on its commands pass through unwrap, then select or read_binary, then wrap. Both MACs of an
 * exchange come from next_mac, so ssc_ moves by two each time and the host must count alike. A
 * command in the clear or a failed unwrap ends the session.
 */
#include "support/cards/passport.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <openssl/evp.h>

#include "support/cards/card_cipher.hpp"

namespace qor::test {
namespace {

Data sha1(const Data& data) {
  Data digest(20);
  EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha1(), nullptr);
  return digest;
}

// The 0x80 is added in every case, so a message that already fills its blocks grows by one: 8
// bytes become 16, and 5 become 8.
Data padded(Data data) {
  data.push_back(0x80);
  while (data.size() % 8 != 0) data.push_back(0);
  return data;
}

Data unpadded(Data data) {
  while (!data.empty() && data.back() == 0) data.pop_back();
  return data.empty() ? data : slice(data, 0, data.size() - 1);
}

// Single DES on all blocks but the last, which gets triple DES.
Data retail_mac(const Data& key, const Data& message) {
  const Data blocks = padded(message);
  const std::size_t last = blocks.size() - 8;
  Data chain(8);
  if (last != 0) CardCipher::des(slice(key, 0, 8)).encrypt(slice(blocks, 0, last), chain);
  return CardCipher::des(key).encrypt(slice(blocks, last, 8), chain);
}

// Takes an object with a one-byte length off the front, if it is there.
std::optional<Data> take_object(Data& objects, std::uint8_t tag) {
  // When tag or length does not fit, objects stays as it was, so the caller can try the next tag.
  if (objects.size() < 2 || objects[0] != tag || objects.size() < 2U + objects[1]) return {};
  Data value = slice(objects, 2, objects[1]);
  objects.erase(objects.begin(), objects.begin() + 2 + std::ssize(value));
  return value;
}

std::size_t number(Data big_endian) {
  std::ranges::reverse(big_endian);
  return le_value(big_endian);
}

}  // namespace

Data Passport::load(const std::filesystem::path& path) {
  std::ifstream file{path, std::ios::binary};
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>{file}, {}};
}

// DES ignores the parity bits, so they are left as they come.
Passport::Keys Passport::Keys::from_seed(const Data& seed) {
  return {slice(sha1(seed + bytes("00000001")), 0, 16),
          slice(sha1(seed + bytes("00000002")), 0, 16)};
}

Passport::Passport(const std::filesystem::path& folder) {
  files[kCom] = load(folder / "com.der");
  files[kSod] = load(folder / "sod.der");
  for (int group = 1; group <= 16; ++group) {
    const auto path = folder / ("dg" + std::to_string(group) + ".der");
    if (exists(path)) files[dg(group)] = load(path);
  }
}

void Passport::restart() {
  application_selected_ = false;
  challenge_.clear();
  session_.reset();
  current_.reset();
}

Data Passport::respond(const Data& command) {
  const auto apdu = CommandApdu::parse(command);
  if (!apdu) return sw(0x6700);
  Data response = apdu->cla == 0x0C ? respond_protected(*apdu) : respond_in_clear(*apdu);
  if (on_response) on_response(*apdu, response);
  return response;
}

Data Passport::respond_in_clear(const CommandApdu& command) {
  session_.reset();
  if (command.ins == 0xA4 && command.p1p2() == 0x040C) {
    restart();
    application_selected_ = command.data == bytes("A0000002471001");
    return sw(application_selected_ ? 0x9000 : 0x6A82);
  }
  if (application_selected_ && command.ins == 0x84) {
    challenge_ = slice(sha1(le_bytes(static_cast<std::uint32_t>(commands.size()), 4)), 0, 8);
    return challenge_ + sw(0x9000);
  }
  // 32 bytes of cryptogram and 8 of MAC. Without a challenge before it, challenge_ is empty and
  // the comparison in authenticate fails.
  if (command.ins == 0x82 && command.data.size() == 40) return authenticate(command.data);
  return sw(0x6982);
}

Data Passport::authenticate(const Data& proof) {
  // Taken out before any check, so a challenge serves for one attempt, even a failed one.
  const Data rnd_icc = std::exchange(challenge_, {});
  const Data information{mrz_information.begin(), mrz_information.end()};
  const Keys keys = Keys::from_seed(slice(sha1(information), 0, 16));
  const Data plain = CardCipher::des(keys.encryption).decrypt(slice(proof, 0, 32));
  if (retail_mac(keys.mac, slice(proof, 0, 32)) != slice(proof, 32, 8) ||
      slice(plain, 8, 8) != rnd_icc) {
    return sw(0x6300);
  }
  // The host's plain text is its own random number, the chip's, and 16 bytes of key material.
  const Data rnd_ifd = slice(plain, 0, 8);
  const Data k_icc = slice(sha1(rnd_icc), 0, 16);
  session_ = Keys::from_seed(exclusive_or(slice(plain, 16, 16), k_icc));
  ssc_ = slice(rnd_icc, 4, 4) + slice(rnd_ifd, 4, 4);

  Data answer = rnd_icc + rnd_ifd + k_icc;
  // The session keys are already set and the MAC is made afterwards, so a changed answer still
  // leaves with a MAC that fits.
  if (on_proof) on_proof(answer);
  const Data cryptogram = CardCipher::des(keys.encryption).encrypt(answer);
  return cryptogram + retail_mac(keys.mac, cryptogram) + sw(0x9000);
}

Data Passport::respond_protected(const CommandApdu& command) {
  const auto plain = session_ ? unwrap(command) : std::nullopt;
  if (!plain) {
    session_.reset();
    return sw(0x6988);
  }
  // Errors from here on are wrapped as well; only the 0x6988 above goes out bare.
  Data response = sw(0x6D00);
  if (plain->ins == 0xA4 && plain->p1p2() == 0x020C) response = select(plain->data);
  if (plain->ins == 0xB0 || plain->ins == 0xB1) response = read_binary(*plain);
  return wrap(response, plain->ins % 2 != 0);
}

std::optional<CommandApdu> Passport::unwrap(const CommandApdu& command) {
  const bool odd = command.ins % 2 != 0;
  Data rest = command.data;
  auto encrypted = take_object(rest, odd ? 0x85 : 0x87);
  const auto le = take_object(rest, 0x97);
  // What the two calls took off the front, which the MAC covers after the padded header. For a
  // plain read of 4 bytes that is 97 01 04.
  const Data covered = slice(command.data, 0, command.data.size() - rest.size());
  const Data header = padded({command.cla, command.ins, command.p1, command.p2});
  if (take_object(rest, 0x8E) != next_mac(header + covered) || !rest.empty()) return std::nullopt;

  CommandApdu plain{0, command.ins, command.p1, command.p2, {}, le ? number(*le) : 0};
  if (encrypted) {
    if (!odd) encrypted = slice(*encrypted, 1, encrypted->size() - 1);
    plain.data = unpadded(CardCipher::des(session_->encryption).decrypt(*encrypted));
  }
  return plain;
}

Data Passport::wrap(const Data& response, bool odd_instruction) {
  const Data data = slice(response, 0, response.size() - 2);
  const Data status = slice(response, data.size(), 2);
  Data objects;
  if (!data.empty()) {
    const Data cryptogram = CardCipher::des(session_->encryption).encrypt(padded(data));
    objects = odd_instruction ? tlv(0x85, cryptogram) : tlv(0x87, Data{0x01} + cryptogram);
  }
  // The status is sent under the MAC too: a successful select gives 99 02 90 00, then 8E 08 and
  // the MAC, then 90 00 again in the clear.
  objects = objects + tlv(0x99, status);
  return objects + tlv(0x8E, next_mac(objects)) + status;
}

Data Passport::next_mac(const Data& message) {
  // Adds one to a big-endian counter: a byte that wraps to 0 carries into the one before it, so 00
  // FF becomes 01 00.
  for (std::size_t at = ssc_.size(); at-- > 0;) {
    if (++ssc_[at] != 0) break;
  }
  return retail_mac(session_->mac, ssc_ + message);
}

Data Passport::select(const Data& id) {
  const auto file = static_cast<std::uint16_t>(number(id));
  selections.push_back(file);
  // Called before the lookup, so that it can still change, add or lock the file being selected.
  if (on_select) on_select(file);
  current_.reset();
  if (locked.contains(file)) return sw(0x6982);
  if (!files.contains(file)) return sw(0x6A82);
  current_ = file;
  return sw(0x9000);
}

Data Passport::read_binary(const CommandApdu& command) {
  if (!current_) return sw(0x6986);
  const Data& file = files.at(*current_);
  std::size_t offset = command.p1p2();
  std::size_t count = command.ne;
  const bool odd = command.ins == 0xB1;
  if (odd) {
    Data objects = command.data;
    const auto position = take_object(objects, 0x54);
    if (!position || count < 3) return sw(0x6A80);
    offset = number(*position);
    // The count includes the header of the 53 object: two bytes for up to 127 bytes of data, three
    // above that. 0x81 leaves 127, and 0x82 must leave 127 as well, since 128 would need 131.
    count -= count < 0x82 ? 2 : 3;
  } else if (offset >= 0x8000) {
    return sw(0x6A86);
  }
  if (offset >= file.size()) return sw(0x6B00);
  // Logged before the end of the file cuts it: 32 bytes at offset 90 of a 100-byte file are logged
  // as 32 and give 10.
  reads.emplace_back(offset, count);
  Data data = slice(file, offset, std::min(count, file.size() - offset));
  if (on_read) on_read(data);
  return (odd ? tlv(0x53, data) : data) + sw(0x9000);
}

}  // namespace qor::test
