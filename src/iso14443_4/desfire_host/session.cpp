/*
 * Starts and ends sessions in a tag and manages the memory it owns. begin_session() ends any
 * earlier session first, so a tag holds one key at most, and ~Session() frees that key and the
 * work buffer.
 */
#include "iso14443_4/desfire_host/session.hpp"

#include <cstdlib>
#include <new>
#include <utility>

#include "base/heap.hpp"

namespace qor::desfire_host {

void begin_session(Tag& tag, uint8_t key_no, Key session_key) {
  end_session(tag);
  // Legacy MACs use no CMAC subkeys. end_session() leaves the scheme alone, so it still holds
  // here.
  if (scheme_of(tag) == Scheme::New) session_key.generate_subkeys();
  tag.session_key = new mifare_desfire_key{std::move(session_key)};
  tag.authenticated_key_no = key_no;
}

void end_session(Tag& tag) {
  delete std::exchange(tag.session_key, nullptr);
  tag.authenticated_key_no = QOR_DESFIRE_NO_KEY;
  tag.last_card_status = 0;
  wipe(tag.iv, sizeof tag.iv);
  wipe(tag.cmac, sizeof tag.cmac);
}

ByteSpan next_iv(Tag& tag) {
  if (scheme_of(tag) == Scheme::Legacy) wipe(tag.iv, sizeof tag.iv);
  return tag.iv;
}

// Growing moves the buffer, so pointers from earlier calls go stale. If allocation fails, the old
// buffer stays in place.
uint8_t* reserve_buffer(Tag& tag, size_t size) {
  if (size <= tag.crypto_buffer_size) return tag.crypto_buffer;
  // Not realloc(), which would leave deciphered data behind in the old block.
  auto* const grown = static_cast<uint8_t*>(std::calloc(size, 1));
  if (!grown) throw std::bad_alloc{};
  std::copy_n(tag.crypto_buffer, tag.crypto_buffer_size, grown);
  heap_free(std::exchange(tag.crypto_buffer, grown));
  tag.crypto_buffer_size = size;
  return grown;
}

Session::~Session() {
  end_session(*this);
  heap_free(crypto_buffer);
}

}  // namespace qor::desfire_host
