/*
 * Plays the card's side of its native commands, which arrive as frames through the reader's
 * channel. A frame goes either to the step waiting in on_additional_frame_ or to execute.
 * Authentication takes two frames and leaves a Session with the cipher for what follows. Outside
 * legacy sessions its iv chains from command to reply to next command, so the order of cipher
 * calls matters. A thrown Error becomes the status byte and ends the session.
 */
#include "support/cards/native_desfire.hpp"

#include <utility>

namespace qor::test {
namespace {

// Thrown to end a command with this status byte.
enum Error : std::uint8_t {
  kIllegalCommand = 0x1C,
  kIntegrityError = 0x1E,
  kNoSuchKey = 0x40,
  kApplicationNotFound = 0xA0,
  kAuthenticationError = 0xAE,
  kDuplicate = 0xDE,
  kFileNotFound = 0xF0,
};

void require(bool condition, Error error) {
  if (!condition) throw error;
}

Data tail(const Data& data, std::size_t start) { return slice(data, start, data.size() - start); }

// Joins four-byte pieces of both nonces. A 16-byte DES key with equal halves counts as single DES,
// so its session key has 8 bytes instead of 16. AES is tested first, since its keys have 16 bytes
// too.
CardCipher session_cipher(const NativeDesfire::Key& key, const Data& a, const Data& b) {
  const auto at = [&](std::size_t offset) { return slice(a, offset, 4) + slice(b, offset, 4); };
  if (key.aes) return CardCipher::aes(at(0) + at(12));
  if (key.value.size() == 24) return CardCipher::des(at(0) + at(6) + at(12));
  const bool single = slice(key.value, 0, 8) == tail(key.value, 8);
  return CardCipher::des(single ? at(0) : at(0) + at(4));
}

// The top bits of a key count, or of the master key's number.
NativeDesfire::Key blank_key(std::uint8_t type_bits) {
  return {Data(type_bits & 0x40 ? 24 : 16), (type_bits & 0x80) != 0};
}

}  // namespace

void NativeDesfire::install(Firmware& firmware) {
  firmware.on(0x7F, [this, &firmware](const Call& call) {
    if (call.block.empty()) {
      channel_started = call.par0 == 5;
      session_.reset();
      selected_ = 0;
      return firmware.answer(call);
    }
    if (!channel_started) return firmware.refuse(0x08);
    frames.push_back(call.block);
    Data answer = respond(call.block);
    if (tamper) tamper(answer);
    // Measured after tamper, which may change the length; the extra one counts the 0x02.
    const auto size = static_cast<std::uint8_t>(answer.size() + 1);
    firmware.answer(call, le_bytes(0, 4) + Data{size, 0x02} + answer);
  });
}

Data NativeDesfire::respond(const Data& frame) try {
  // Taken out before it runs, so that the step can leave a new one, and any other command drops
  // it.
  const auto continuation = std::exchange(on_additional_frame_, nullptr);
  return frame[0] == 0xAF && continuation ? continuation(tail(frame, 1)) : execute(frame);
} catch (Error error) {
  session_.reset();
  return {error};
}

Data NativeDesfire::execute(const Data& command) {
  switch (command[0]) {
    case 0x0A:
    case 0x1A:
    case 0xAA:
      return challenge(command);
    case 0xC4:
      return change_key(command);
    case 0x3B:
    case 0x3D:
      return write(command);
    case 0x5C:
      configuration = sealed_data(command, 2, 1)[0];
      return success();
    default:
      // This CMAC is not sent; it becomes the iv from which the reply's CMAC starts.
      if (session_ && !session_->legacy)
        session_->iv = session_->cipher.cmac(command, session_->iv);
      return plain_command(command);
  }
}

Data NativeDesfire::challenge(const Data& command) {
  session_.reset();
  const std::uint8_t key_no = command.at(1);
  const Key secret = key(key_no);
  const bool legacy = command[0] == 0x0A;
  const bool long_nonces = secret.aes || secret.value.size() == 24;
  // AES keys take only 0xAA, 24-byte keys only 0x1A, and other DES keys 0x0A or 0x1A.
  require(secret.aes == (command[0] == 0xAA) && !(legacy && long_nonces), kAuthenticationError);

  const CardCipher cipher = (secret.aes ? CardCipher::aes : CardCipher::des)(secret.value);
  const Data rnd_b = counting(long_nonces ? 16 : 8, 0xB0);
  Data iv;
  const Data answer = Data{0xAF} + cipher.encrypt(rnd_b, iv);
  // The token must hold rnd_a and then rnd_b rotated, which shows that the caller has the key;
  // only then is there a session. Outside legacy mode iv runs on from the challenge through token
  // and answer, so the lambda changes its own copy.
  on_additional_frame_ = [=, this](const Data& token) mutable {
    const Data plain = legacy ? cipher.recover(token) : cipher.decrypt(token, iv);
    const Data rnd_a = slice(plain, 0, rnd_b.size());
    require(plain == rnd_a + rotated(rnd_b), kAuthenticationError);
    session_ = Session{session_cipher(secret, rnd_a, rnd_b), legacy, key_no};
    if (legacy) iv.clear();
    return Data{0x00} + cipher.encrypt(rotated(rnd_a), iv);
  };
  return answer;
}

Data NativeDesfire::change_key(const Data& command) {
  const std::uint8_t key_no = command.at(1) & 0x0F;
  const bool own = key_no == session().key_no;
  // At application 0 the command's top bits choose the type of the new key; elsewhere it keeps its
  // type.
  Key fresh = selected_ == 0 ? blank_key(command[1]) : key(key_no);
  const Data plain = decipher(command, 2);
  Data expected = slice(plain, 0, fresh.value.size() + (fresh.aes ? 1 : 0));

  // A key other than the session's own arrives XORed with the old one. One CRC covers the bytes as
  // sent, a second the new key itself: for AES 16 + 1 + 4 + 4 = 25 bytes, padded to 32.
  fresh.value = exclusive_or(slice(plain, 0, fresh.value.size()), own ? Data{} : key(key_no).value);
  if (fresh.aes) fresh.aes_version = expected.back();
  expected = expected + crc(slice(command, 0, 2), expected) + (own ? Data{} : crc({}, fresh.value));
  require(plain == zero_padded(expected, session_->cipher.block_size()), kIntegrityError);

  key(key_no) = fresh;
  // Ends the session before success, which then adds no CMAC.
  if (own) session_.reset();
  return success();
}

Data NativeDesfire::write(const Data& command) {
  auto& files = applications[selected_].files;
  require(files.contains(command.at(1)), kFileNotFound);
  File& file = files[command[1]];
  const std::size_t size = le_value(slice(command, 5, 3));
  const std::uint8_t mode = session_ ? file.comm_mode : 0;
  // Mode 1 ends in a MAC and mode 3 in a CRC, both half as long in a legacy session. In mode 3
  // with AES, 20 bytes need 20 + 4, padded to 32, after the 8 header bytes.
  const std::size_t trailer = mode == 0 ? 0 : (mode == 1 ? 8 : 4) / (session_->legacy ? 2 : 1);
  const std::size_t block = mode == 3 ? session_->cipher.block_size() : 1;
  if (command.size() < 8 + zero_padded(Data(size + trailer), block).size()) {
    // Each new frame is joined to those before it and the write starts over, so neither the file
    // nor iv changes until all the data is there.
    on_additional_frame_ = [this, command](const Data& more) { return write(command + more); };
    return {0xAF};
  }

  const Data data = mode == 3 ? sealed_data(command, 8, size) : slice(command, 8, size);
  if (session_ && mode != 3) {
    const CardCipher& cipher = session_->cipher;
    Data mac;
    if (session_->legacy) {
      cipher.encrypt(zero_padded(data, 8), mac);
    } else {
      // Runs in mode 0 too, where no MAC is expected, because iv must still move on.
      mac = session_->iv = cipher.cmac(slice(command, 0, 8 + size), session_->iv);
    }
    require(tail(command, 8 + size) == slice(mac, 0, trailer), kIntegrityError);
  }
  const std::size_t offset = le_value(slice(command, 2, 3));
  file.contents = slice(file.contents, 0, offset) + data + tail(file.contents, offset + size);
  return success();
}

Data NativeDesfire::plain_command(const Data& command) {
  Application& application = applications[selected_];
  switch (command[0]) {
    case 0x45: {
      const Key& first = application.keys[0];
      return success({0x0F, static_cast<std::uint8_t>(application.keys.size() | first.aes << 7)});
    }
    case 0x64:
      return success({key(command.at(1)).aes_version});
    case 0x5A:
      require(applications.contains(le_value(tail(command, 1))), kApplicationNotFound);
      selected_ = le_value(tail(command, 1));
      session_.reset();
      return success();
    case 0xCA: {
      const Application created{std::vector(command.at(5) & 0x0F, blank_key(command[5])), {}};
      require(applications.emplace(le_value(slice(command, 1, 3)), created).second, kDuplicate);
      return success();
    }
    case 0xCB:
    case 0xCD: {
      // Counted from the end, so extra bytes after the file number do no harm: the mode, two bytes
      // that are skipped, then the size in three.
      const Data fields = tail(command, command.size() - 6);
      application.files[command[1]] = {fields[0], Data(le_value(tail(fields, 3)))};
      return success();
    }
    case 0xFC:
      require(session().key_no == 0 && selected_ == 0, kAuthenticationError);
      // The list copies the application before the map drops its old entries, so the reference may
      // point into that map.
      applications = {{0, application}};
      return success();
    case 0x51: {
      // Outside legacy mode the CRC also covers the status byte. The CRC takes the place of a CMAC
      // here, so the reply does not go through success.
      const Data plain = uid + (session().legacy ? crc_a(uid) : jam_crc32(uid + Data{0x00})) +
                         (uid_padding_marked ? Data{0x80} : Data{});
      if (session_->legacy) session_->iv.clear();
      return Data{0x00} + session_->cipher.encrypt(zero_padded(plain, 16), session_->iv);
    }
    default:
      throw kIllegalCommand;
  }
}

NativeDesfire::Session& NativeDesfire::session() {
  require(session_.has_value(), kAuthenticationError);
  return *session_;
}

NativeDesfire::Key& NativeDesfire::key(std::uint8_t number) {
  require(number < applications[selected_].keys.size(), kNoSuchKey);
  return applications[selected_].keys[number];
}

Data NativeDesfire::decipher(const Data& command, std::size_t clear) {
  const Data cryptogram = tail(command, clear);
  return session().legacy ? session_->cipher.recover(cryptogram)
                          : session_->cipher.decrypt(cryptogram, session_->iv);
}

Data NativeDesfire::crc(const Data& header, const Data& data) {
  return session().legacy ? crc_a(data) : jam_crc32(header + data);
}

Data NativeDesfire::sealed_data(const Data& command, std::size_t clear, std::size_t size) {
  const Data plain = decipher(command, clear);
  Data data = slice(plain, 0, size);
  const Data expected = data + crc(slice(command, 0, clear), data);
  // Compares the padding as well, so a nonzero byte there is an integrity error.
  require(plain == zero_padded(expected, session_->cipher.block_size()), kIntegrityError);
  return data;
}

Data NativeDesfire::success(const Data& data) {
  if (!session_ || session_->legacy) return Data{0x00} + data;
  // The status comes last in the CMAC but first in the reply. Eight bytes of the CMAC are sent,
  // and all of it stays as the next iv.
  session_->iv = session_->cipher.cmac(data + Data{0x00}, session_->iv);
  return Data{0x00} + data + slice(session_->iv, 0, 8);
}

}  // namespace qor::test
