/*
 * Turns the keywords of an open argument into settings on the handle. The text is cut at blanks,
 * and each word is looked up in three tables whose positions are the stored values. A non-empty
 * argument first puts the reset policy and the speed choice back to their defaults, but the RTS
 * mode changes only when a word names one.
 */
#include "core/open/argument.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "core/handle.hpp"

namespace qor {
namespace {

constexpr size_t kMaxLength = 299;

// A keyword's place is the value that it stands for.
constexpr std::string_view kRtsModes[] = {kActiveOnRtsLow, kActiveOnRtsHigh, "RTS_ALWAYS_HIGH",
                                          "RTS_ALWAYS_LOW", "RTS_DISCONNECTED"};
constexpr std::string_view kResetPolicies[] = {"UNIT_OPEN_RESET_DEFAULT", kWithoutReset,
                                               "UNIT_OPEN_RESET_FORCE", "UNIT_OPEN_RESET_ONLY"};
constexpr std::string_view kSpeedWords[] = {"BR_1000000", "BR_115200", "BR_250000", "BR_9600",
                                            "BR_19200",   "BR_38400",  "BR_57600",  "BR_230400",
                                            "BR_460800",  "BR_500000"};
static_assert(std::size(kSpeedWords) == std::size(kSpeeds));

// The word need only contain a keyword, and the first match in table order wins. BR_115200 stores
// 1 as the speed, and an unknown word leaves the field alone.
void match(std::string_view word, std::span<const std::string_view> keywords, uint32_t& field) {
  const auto found =
      std::ranges::find_if(keywords, [&](auto keyword) { return contains(word, keyword); });
  if (found != keywords.end()) field = static_cast<uint32_t>(found - keywords.begin());
}

}  // namespace

Status apply_open_argument(QOR_HANDLE& handle, std::string_view argument) {
  if (argument.size() > kMaxLength) return fail(QOR_PARAMETERS_ERROR);
  // Leaving before the defaults are set keeps the policy and speed of an earlier open.
  if (argument.empty()) return {};
  handle.reset_on_open = UNIT_OPEN_RESET_DEFAULT;
  handle.br_custom = kNoSpeedChosen;
  while (!argument.empty()) {
    const std::string_view word = argument.substr(0, argument.find(' '));
    argument.remove_prefix(std::min(argument.size(), word.size() + 1));
    match(word, kRtsModes, handle.comm.rts);
    match(word, kResetPolicies, handle.reset_on_open);
    match(word, kSpeedWords, handle.br_custom);
  }
  return {};
}

}  // namespace qor
