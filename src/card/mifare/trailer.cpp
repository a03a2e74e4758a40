/*
 * Builds the address field and payload for writing sector trailers and formatting a card, then
 * sends both through write_to_card. The four bytes of the address field mean something else in a
 * format, where they hold access values instead of an address and mode. Separate keys pass through
 * lay_out, while a raw image goes out as it stands.
 */
#include "card/mifare/trailer.hpp"

namespace qor::mifare {
namespace {

constexpr Command kWriteTrailer{0x1A};
constexpr Command kFormat{0x25};
constexpr Command kWriteRawTrailer{0x2F};

// AES keys are split, so that their first six bytes stand where Crypto1 keys would.
Result<Bytes> lay_out(const Key& key, ByteView key_a, ByteView between, ByteView key_b) {
  // The splits below need at least six bytes in each key.
  if (key_a.size() != key.new_key_size() || key_b.size() != key.new_key_size()) {
    return fail(QOR_PARAMETERS_ERROR);
  }
  // For a trailer, Crypto1 keys give 6 + 4 + 6 = 16 bytes, as the last two parts are empty. AES
  // keys add ten bytes each, 36 in all.
  return Block{}
      .bytes(key_a.first(kCrypto1KeySize))
      .bytes(between)
      .bytes(key_b.first(kCrypto1KeySize))
      .bytes(key_a.subspan(kCrypto1KeySize))
      .bytes(key_b.subspan(kCrypto1KeySize))
      .take();
}

}  // namespace

Status write_trailer(Reader& reader, const Key& key, TrailerAddress address,
                     const Trailer& trailer) {
  QOR_TRY(payload, lay_out(key, trailer.key_a, trailer.access, trailer.key_b));
  const AddressField field{address.address, 0, address.mode, trailer.byte9};
  return write_to_card(reader, key, kWriteTrailer, field, payload).status;
}

Status write_raw_trailer(Reader& reader, const Key& key, TrailerAddress address,
                         FixedView<kBlockSize> image) {
  const AddressField field{address.address, 0, address.mode, 0};
  return write_to_card(reader, key, kWriteRawTrailer, field, image).status;
}

FormatOutcome format_card(Reader& reader, const Key& key, const Format& format) {
  const Result<Bytes> payload = lay_out(key, format.key_a, {}, format.key_b);
  if (!payload) return {status_of(payload)};
  const AddressField field{format.blocks_access, format.trailer_access, 0, format.byte9};
  const Reply reply = write_to_card(reader, key, kFormat, field, *payload);
  const QOR_STATUS code = code_of(reply.status);
  // With any other code, val0 is not taken as a count and 0 is reported.
  const bool counted = code == QOR_OK || code == QOR_WRITING_ERROR || code == QOR_AUTH_ERROR;
  return {reply.status, counted ? reply.intro.val0() : uint8_t{0}};
}

}  // namespace qor::mifare
