// What a hostile card or tag can feed to the DESFire answer checks and the file-settings decoders.
// The input is a byte that picks the session, two of communication settings, and then the answer.
#include <cstdlib>

#include "base/byte_reader.hpp"
#include "iso14443_4/desfire_host/desfire_crypto_api.hpp"
#include "iso14443_4/ntag424/file_settings.hpp"
#include "iso14443_4/sam/version.hpp"

namespace {

using namespace qor;
using namespace qor::desfire_host;

void require(bool condition) {
  if (!condition) std::abort();
}

void decode_settings(ByteView answer) {
  static_cast<void>(ntag424::decode_light_file_settings(answer));
  static_cast<void>(ntag424::decode_desfire_file_settings(answer));
  static_cast<void>(sam::decode_identity(answer));
  if (const auto file = ntag424::decode_file_settings(answer); file && answer.size() >= 10) {
    require(ntag424::decode_sdm(ntag424::encode_sdm(file->sdm)) == file->sdm);
  }
  if (const auto file = ntag424::decode_desfire_standard_file(answer); file) {
    require(ntag424::decode_desfire_sdm(ntag424::encode_sdm(file->sdm)) == file->sdm);
  }
}

void check_answer(uint8_t choice, Settings settings, ByteView bytes) {
  const ByteArray<24> value{1, 2, 4, 8, 16, 32, 64, 128, 2, 4, 6};
  const FixedView<24> view{value};
  const Key keys[] = {Key::des(view.first<8>()), Key::des2k(view.first<16>()), Key::des3k(view),
                      Key::aes(view.first<16>())};
  Session session;
  session.authentication_scheme = choice >> 2 & 1;
  begin_session(session, 0, keys[choice & 3]);

  Bytes answer = to_bytes(bytes);
  // Lets the fuzzer choose the plain text, and so reach what comes after a good CRC.
  if ((choice & 8) != 0 && !answer.empty()) {
    ByteArray<16> iv{};
    chain_blocks(*session.session_key, iv, ByteSpan{answer}.first(answer.size() - 1),
                 Direction::Send, Operation::Encipher);
  }
  ssize_t length = std::ssize(answer);
  const uint8_t* const checked = api::postprocess(session, answer, length, settings);
  require(checked ? length >= 1 && length <= std::ssize(answer) : length == -1);
  if (checked)
    static_cast<void>(protect(session, {checked, size_t(length)}, choice >> 4, settings));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteReader input{ByteView{data, size}};
  const auto choice = input.u8();
  const auto settings = input.le16();
  if (!choice || !settings) return 0;
  decode_settings(input.rest());
  check_answer(*choice, *settings, input.rest());
  return 0;
}
