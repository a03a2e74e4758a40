// Texts that the library owns and hands out by pointer.
#pragma once

#include <cstddef>
#include <string_view>

namespace qor {

// The buffers of one kind of text. Each thread writes a buffer of its own, so that a text stays as
// it is until the thread that asked for it asks again. When a thread ends, its buffer goes back to
// the pool with its last text in it, and is handed out again only once `kept` more have come back:
// a text outlives its thread by that many others. So there are never more buffers than `kept` plus
// the threads that have held one at once.
class TextPool {
 public:
  TextPool(std::size_t size, std::size_t kept);
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;

  // Writes the text, cut to fit, into the calling thread's buffer, and returns that buffer.
  const char* put(std::string_view text);

  struct Shared;

 private:
  std::size_t kind_;
  Shared& shared_;
};

template <std::size_t Size, std::size_t Kept>
class ThreadTexts {
 public:
  const char* put(std::string_view text) { return pool_.put(text); }

 private:
  TextPool pool_{Size, Kept};
};

}  // namespace qor
