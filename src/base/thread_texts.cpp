#include "base/thread_texts.hpp"

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "base/text.hpp"

namespace qor {

// Never released: a thread may end, and give its buffer back, after the library's statics are gone.
struct TextPool::Shared {
  Shared(std::size_t buffer_size, std::size_t kept_texts) : size{buffer_size}, kept{kept_texts} {}

  char* take() {
    const std::scoped_lock lock{mutex};
    if (idle.size() <= kept) return buffers.emplace_back(std::make_unique<char[]>(size)).get();
    char* const buffer = idle.front();
    idle.pop_front();
    return buffer;
  }

  void give_back(char* buffer) {
    const std::scoped_lock lock{mutex};
    idle.push_back(buffer);
  }

  const std::size_t size;
  const std::size_t kept;
  std::mutex mutex;
  std::vector<std::unique_ptr<char[]>> buffers;
  std::deque<char*> idle;  // the one whose text is oldest first
};

namespace {

// More than the kinds of texts that the library has.
constexpr std::size_t kKinds = 8;

struct Mine {
  TextPool::Shared* pool = nullptr;
  char* buffer = nullptr;
};

// Trivial to destroy, so both can still be read after `give_back` has run.
thread_local std::array<Mine, kKinds> mine{};
thread_local bool given_back = false;

// Hands this thread's buffers back when it ends.
struct GiveBack {
  GiveBack() = default;
  GiveBack(const GiveBack&) = delete;
  GiveBack& operator=(const GiveBack&) = delete;
  ~GiveBack() {
    for (Mine& held : mine) {
      if (held.buffer) held.pool->give_back(held.buffer);
      held = {};
    }
    given_back = true;
  }
  bool armed = false;
};

thread_local GiveBack give_back;

std::size_t next_kind() {
  static std::atomic<std::size_t> kinds{0};
  const std::size_t kind = kinds++;
  if (kind >= kKinds) throw std::length_error{"more kinds of texts than room for them"};
  return kind;
}

}  // namespace

TextPool::TextPool(std::size_t size, std::size_t kept)
    : kind_{next_kind()}, shared_{*new Shared{size, kept}} {}

const char* TextPool::put(std::string_view text) {
  if (given_back) {
    // From a destructor that runs after `give_back`, as the thread ends: the buffer goes back as
    // soon as it is written, and its text lasts as long as those that went back before it.
    char* const buffer = shared_.take();
    copy_text(text, {buffer, shared_.size});
    shared_.give_back(buffer);
    return buffer;
  }
  Mine& held = mine[kind_];
  if (!held.buffer) {
    held = {&shared_, shared_.take()};
    give_back.armed = true;
  }
  copy_text(text, {held.buffer, shared_.size});
  return held.buffer;
}

}  // namespace qor
