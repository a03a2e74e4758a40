// The text that tells a person what the validation found.
#pragma once

#include <string>

#include "base/bytes.hpp"
#include "base/result.hpp"

namespace qor::mrtd {

// The verbosity from which a line is written.
enum class Level : uint32_t { Result = 1, Detail = 2, Error = 3 };

// Upper-case hex for a buffer of `capacity` bytes. What is too long for it ends in "...".
std::string abridged_hex(ByteView bytes, size_t capacity);

class Report {
 public:
  Report(uint32_t verbosity, std::string_view separator)
      : verbosity_(verbosity), separator_(separator) {}

  void line(Level level, std::string_view message, std::string_view value = "");
  void blank(Level level) { line(level, ""); }
  void hex(Level level, std::string_view message, ByteView bytes);
  void status(Level level, std::string_view message, QOR_STATUS status);

  // Passes a result through, with a line for its failure.
  template <class T>
  Result<T> checked(std::string_view message, Result<T> result) {
    if (!result) status(Level::Error, message, result.error());
    return result;
  }

  const std::string& text() const { return text_; }

 private:
  uint32_t verbosity_;
  std::string separator_;
  std::string text_;
};

inline constexpr std::string_view kSodError = "Error while parsing SOD, status is: ";
inline constexpr std::string_view kReadError =
    " Error while reading file from tag, Qor status is: ";
inline constexpr std::string_view kStored = "Stored    : ";
inline constexpr std::string_view kCalculated = "Calculated: ";

}  // namespace qor::mrtd
