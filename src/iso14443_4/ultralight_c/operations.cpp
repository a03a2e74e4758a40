/*
 * Runs card commands as complete operations: transparent mode is entered, the card authenticated,
 * the pages moved one by one, and the mode left again. A new key is first put into the card's byte
 * order and then takes one of three ways: block writes for open key pages, the page transfer used
 * for ordinary data, or a linear write in which the reader authenticates.
 */
#include "iso14443_4/ultralight_c/operations.hpp"

#include "base/settings.hpp"
#include "card/mifare/block.hpp"
#include "card/mifare/linear.hpp"
#include "iso14443_4/transparent.hpp"
#include "iso14443_4/ultralight_c/card.hpp"

namespace qor::ultralight_c {
namespace {

constexpr std::array kAuthenticationFlags{false, true, false};
constexpr std::array kTransferFlags{true, true, false};
constexpr uint32_t kFrontEndValue = 10'000;
constexpr auto kPortTimeout = 500ms;

constexpr uint8_t kFirstUserPage = 4;
constexpr uint8_t kFirstKeyPage = 0x2C;
constexpr size_t kKeySize = 16;

static_assert(settings::ultralight_c_factory_key.size() == kKeySize);

// When the start fails, `work` does not run and no stop is sent. Otherwise the stop follows
// whatever `work` returns, so `work` must report failure by its status.
template <class Work>
Status in_transparent_mode(Reader& reader, const std::array<bool, 3>& flags, Work work) {
  QOR_CHECK(start_transparent_mode(reader, flags, kFrontEndValue, kPortTimeout));
  const Status status = work();
  static_cast<void>(stop_transparent_mode(reader));  // the card has done what it has done
  return status;
}

// Calls `transfer(page, its bytes)` for each page, after an authentication.
template <class Span, class Transfer>
Status transfer_pages(Reader& reader, FixedView<16> key, uint8_t page, Span data, Transfer transfer,
                      QOR_STATUS on_failure) {
  return in_transparent_mode(reader, kTransferFlags, [&]() -> Status {
    // A failed authentication keeps its own status. Only a failed transfer is replaced by
    // `on_failure`.
    QOR_CHECK(authenticate(reader, desfire_host::Key::des2k(key)));
    // Sixteen bytes from page 0x2C fill pages 0x2C to 0x2F. A rest shorter than a page is not
    // transferred.
    for (; data.size() >= kPageSize; data = data.subspan(kPageSize)) {
      if (!transfer(reader, page++, data.template first<kPageSize>())) return fail(on_failure);
    }
    return {};
  });
}

// The card keeps each half of its key last byte first.
Secret<kKeySize> key_pages(FixedView<16> key) {
  // Key bytes 0 to 15 become 7 to 0, then 15 to 8, so the first key page gets bytes 7, 6, 5, 4.
  Secret<kKeySize> image{key};
  std::ranges::reverse(std::span{image}.first<8>());
  std::ranges::reverse(std::span{image}.last<8>());
  return image;
}

Status write_open_pages(Reader& reader, ByteView image) {
  const auto key = mifare::Key::in_reader(mifare::kKeyA, 0);
  // The image must be whole pages, or the last subspan() would reach past its end. A write takes a
  // block, but the loop moves on by a page, so the page's own bytes are the first four of its
  // block.
  for (uint8_t page = kFirstKeyPage; !image.empty(); ++page, image = image.subspan(kPageSize)) {
    Secret<mifare::kBlockSize> block;
    copy_bytes(image, block);
    QOR_CHECK(mifare::write_block(reader, key, mifare::Address::absolute(page), block));
  }
  return {};
}

}  // namespace

Status check_key(Reader& reader, FixedView<16> key) {
  return in_transparent_mode(reader, kAuthenticationFlags, [&]() -> Status {
    // Here a broken link during the authentication counts as a wrong key too. A failed start of
    // transparent mode still comes back as it is.
    if (!authenticate(reader, desfire_host::Key::des2k(key))) return fail(QOR_AUTH_ERROR);
    return {};
  });
}

Status read_pages(Reader& reader, FixedView<16> key, uint8_t first_page, ByteSpan data) {
  return transfer_pages(reader, key, first_page, data, read_page, QOR_READING_ERROR);
}

Status write_pages(Reader& reader, FixedView<16> key, uint8_t first_page, ByteView data) {
  return transfer_pages(reader, key, first_page, data, write_page, QOR_WRITING_ERROR);
}

Status write_key(Reader& reader, Authenticator authenticator, Access access, FixedView<16> new_key,
                 ByteView old_key) {
  const Secret<kKeySize> image = key_pages(new_key);
  if (access == Access::Open) return write_open_pages(reader, image);

  const ByteView key = access == Access::FactoryKey ? settings::ultralight_c_factory_key : old_key;
  // Also catches an Access value outside the enum, and Access::OldKey with `old_key` left out. It
  // must stand before first<kKeySize>(), which needs all 16 bytes.
  if (access > Access::FactoryKey || key.size() != kKeySize) return fail(QOR_PARAMETERS_ERROR);
  if (authenticator == Authenticator::Host) {
    return write_pages(reader, key.first<kKeySize>(), kFirstKeyPage, image);
  }
  // The linear address counts bytes from the first user page: (0x2C - 4) * 4 = 160.
  return mifare::write_linear(reader, mifare::Key::given(mifare::kAesKeyA, key),
                              (kFirstKeyPage - kFirstUserPage) * kPageSize, image);
}

}  // namespace qor::ultralight_c
