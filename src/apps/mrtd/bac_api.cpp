#include "apps/mrtd/bac_api.hpp"

#include <cstdio>

#include "apps/mrtd/secure_messaging.hpp"
#include "base/status_text.hpp"

namespace qor::mrtd::api {
namespace {

// Short form only. An Lc of 0 leaves the header alone.
Result<Apdu> parse_command(ByteView bytes) {
  ByteReader fields{bytes, QOR_PARAMETERS_ERROR};
  QOR_TRY(header, fields.array<kApduHeaderSize>());
  Apdu command{header[0], header[1], header[2], header[3]};
  if (fields.rest().size() > 1) {
    QOR_TRY(data, fields.counted(1));
    if (data.empty()) return command;
    command.data = data;
  }
  command.send_le = !fields.empty();
  command.ne = bytes.back();
  return command;
}

}  // namespace

Result<Bytes> crypt(ByteView input, ByteView key, bool encrypting) {
  Result<Bytes> output = encrypting ? encrypt(key, input) : decrypt(key, input);
  if (!output) std::printf("cbc_encrypt error: %s\n", status_string(output.error()).c_str());
  return output;
}

Status fix_parity(ByteView input, ByteSpan output, uint32_t& length) {
  copy_bytes(with_odd_parity(input), output);
  length = static_cast<uint32_t>(input.size() + input.size() / 8);
  return {};
}

Result<bool> challenge_ok(FixedView<kCryptogramSize> answer, KeyView kenc, NonceView rnd_ifd,
                          ByteSpan rnd_icc, ByteSpan k_icc) {
  QOR_TRY(theirs, open_chip_cryptogram(kenc, answer, rnd_ifd));
  copy_bytes(theirs.nonce, rnd_icc);
  copy_bytes(theirs.key, k_icc);
  return true;
}

Result<Bytes> protected_apdu(ByteView command, const Keys& keys, uint64_t ssc) {
  QOR_TRY(parsed, parse_command(command));
  return protect_command(keys, ssc, parsed);
}

Result<Bytes> decrypt_response(ByteView response, uint32_t& data_length, const Keys& keys,
                               uint64_t ssc) {
  data_length = 0;
  QOR_TRY(decoded, decode_response(response, QOR_PARAMETERS_ERROR));
  return unprotect_response(keys, ssc, decoded);
}

Result<LengthField> length_field(ByteView field) {
  ByteReader bytes{field, QOR_PARAMETERS_ERROR};
  QOR_TRY(length, read_chip_length(bytes));
  return LengthField{bytes.position(), length};
}

}  // namespace qor::mrtd::api
