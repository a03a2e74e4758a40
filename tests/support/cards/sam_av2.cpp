/*
 * Answers the host authentication in AV1 and AV2 mode and the change of key entries. Each
 * challenge leaves a continuation in next_step_, to which respond hands the data of the next
 * command; execute starts everything else. A change needs authenticated, and the switch to AV2
 * mode does not set it, so the host has to authenticate again after switching.
 */
#include "support/cards/sam_av2.hpp"

#include <utility>

namespace qor::test {
namespace {

constexpr std::uint16_t kOk = 0x9000;
constexpr std::uint16_t kContinue = 0x90AF;
constexpr std::uint16_t kIntegrityError = 0x901E;
constexpr std::uint16_t kNotAllowed = 0x6985;
constexpr std::uint16_t kNoSuchKey = 0x6A82;

Data short_mac(const CardCipher& key, const Data& nonce, std::uint8_t mode) {
  const Data full = key.cmac(nonce + Data{mode, 0, 0, 0});
  Data mac;
  for (std::size_t i = 1; i < full.size(); i += 2) mac.push_back(full[i]);
  return mac;
}

}  // namespace

Data SamAv2::respond(const Data& command) {
  const CommandApdu apdu = CommandApdu::parse(command).value();
  // Taken out before it is called, since a step may set the next one and would otherwise overwrite
  // the function that is running. A command too short to answer the challenge loses it as well.
  const auto step = std::exchange(next_step_, nullptr);
  Data response = step && apdu.data.size() >= 16 ? step(apdu.data) : execute(apdu);
  if (tamper) tamper(response);
  return response;
}

Data SamAv2::execute(const CommandApdu& command) {
  if (command.ins == 0xC1) return change_entry(command);
  // Any other command that gets here ends the authentication; only a change of entry keeps it.
  authenticated = false;
  const Data& data = command.data;
  if (!entries.contains(data.at(0))) return sw(kNoSuchKey);
  if (command.ins == 0x10) return av2_challenge(data[0], data.at(1), command.p1);
  if (command.ins != 0xA4 || data.size() != (av2_mode ? 3U : 2U)) return sw(kNotAllowed);
  return av2_mode ? av2_challenge(data[0], data[1], data[2]) : legacy_challenge(data[0]);
}

Data SamAv2::legacy_challenge(std::uint8_t number) {
  const CardCipher key = CardCipher::des(slice(entries[number], 0, 16));
  const Data rnd_b = counting(8, 0xB0);
  next_step_ = [=, this](const Data& token) {
    const Data plain = key.recover(token);
    authenticated = slice(plain, 8, 8) == rotated(rnd_b);
    if (!authenticated) return sw(kIntegrityError);
    session_key_ = slice(plain, 0, 4) + slice(rnd_b, 0, 4);
    return key.encrypt(rotated(slice(plain, 0, 8))) + sw(kOk);
  };
  return key.encrypt(rnd_b) + sw(kContinue);
}

Data SamAv2::av2_challenge(std::uint8_t number, std::uint8_t version, std::uint8_t mode) {
  // An entry holds three keys of 16 bytes and, in bytes 57 to 59, their versions: a match at 58
  // picks the key at offset 16. The first match counts.
  const Data& entry = entries[number];
  std::size_t position = 0;
  while (position < 3 && entry[57 + position] != version) ++position;
  if (position == 3) return sw(kNoSuchKey);

  const CardCipher key = CardCipher::aes(slice(entry, 16 * position, 16));
  const Data rnd_b = counting(12, 0xB0);
  next_step_ = [=, this](const Data& data) {
    if (slice(data, 0, 8) != short_mac(key, rnd_b, mode)) return sw(kIntegrityError);
    const Data rnd_a = slice(data, 8, 12);
    // 5 + 5 + 5 + 1 bytes make one AES block; encrypted, it is the key for av2_cryptogram.
    const Data vector = slice(rnd_a, 7, 5) + slice(rnd_b, 7, 5) +
                        exclusive_or(slice(rnd_a, 0, 5), rnd_b) + Data{0x91};
    return short_mac(key, rnd_a, mode) +
           av2_cryptogram(CardCipher::aes(key.encrypt(vector)), mode == 3) + sw(kContinue);
  };
  return rnd_b + sw(kContinue);
}

Data SamAv2::av2_cryptogram(const CardCipher& key, bool switching) {
  const Data rnd_b = counting(16, 0xC0);
  next_step_ = [=, this](const Data& token) {
    const Data plain = key.decrypt(token);
    if (slice(plain, 16, 16) != rotated(rnd_b, 2)) return sw(kIntegrityError);
    (switching ? av2_mode : authenticated) = true;
    return key.encrypt(rotated(slice(plain, 0, 16), 2)) + sw(kOk);
  };
  return key.encrypt(rnd_b);
}

Data SamAv2::change_entry(const CommandApdu& command) {
  if (!authenticated) return sw(kNotAllowed);
  Data entry = command.data;
  // In AV1 mode the entry comes encrypted: 60 bytes, 2 of CRC and 2 zeros make 64, which is whole
  // DES blocks. In AV2 mode the data is stored as it comes.
  if (!av2_mode) {
    const Data plain = CardCipher::des(session_key_).decrypt(command.data);
    entry = slice(plain, 0, 60);
    if (plain != entry + crc_a(entry) + Data(2)) return sw(kIntegrityError);
  }
  entries[command.p1] = entry;
  return sw(kOk);
}

}  // namespace qor::test
