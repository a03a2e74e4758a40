/*
 * Plays a written conversation against the host. add() cuts the text into a queue of steps,
 * on_bytes() compares what arrives with the front step and sends its answer, and finish() reports
 * what is left over and empties both buffers. The free functions at the end build text in the
 * notation that add() reads, so their results can be joined into one script.
 */
#include "support/script.hpp"

#include <algorithm>
#include <stdexcept>

namespace qor::test {
namespace {

// The next direction mark that is not inside a quoted text.
std::size_t next_mark(std::string_view steps, std::size_t from) {
  bool quoted = false;
  for (std::size_t i = from; i < steps.size(); ++i) {
    // Each apostrophe flips the state, so `from` must lie outside a quoted text. A < or > between
    // apostrophes is data.
    quoted ^= steps[i] == '\'';
    if (!quoted && (steps[i] == '<' || steps[i] == '>')) return i;
  }
  return steps.size();
}

std::string intro(std::uint8_t head, std::uint8_t trailer, std::string_view words,
                  std::string_view block) {
  Data fields = bytes(words);
  // Missing values become zero: "10" gives 10 00 00.
  fields.resize(3);
  // The length counts the block's checksum too: 4 bytes give 05, and no block gives 00. It is one
  // byte, so a block may have up to 254 bytes.
  const auto length = static_cast<std::uint8_t>(block.empty() ? 0 : bytes(block).size() + 1);
  return hex(Data{head, fields[0], trailer, length, fields[1], fields[2]}) + " ck ";
}

std::string sealed(std::string_view block) {
  return block.empty() ? "" : hex(bytes(block)) + " ck ";
}

}  // namespace

void Script::add(std::string_view steps) {
  const auto held = lock();
  if (!bytes(steps.substr(0, next_mark(steps, 0))).empty()) {
    throw std::invalid_argument{"a script starts with > or <"};
  }
  for (std::size_t at = next_mark(steps, 0); at < steps.size();) {
    const std::size_t end = next_mark(steps, at + 1);
    const Data data = bytes(steps.substr(at + 1, end - at - 1));
    if (steps[at] == '>') {
      steps_.push_back({data, {}});
    } else if (steps_.empty()) {
      // With no step waiting there is nothing to hang the answer on, so it goes out at once.
      send(data);
    } else {
      // Several answers in a row are joined and sent as one.
      steps_.back().answer = steps_.back().answer + data;
    }
    at = end;
  }
}

void Script::on_bytes(DataView data) {
  // Input may come in pieces or run ahead: a short message waits here for its rest, and one call
  // can complete several steps.
  received_.insert(received_.end(), data.begin(), data.end());
  // After a mismatch nothing matches again, so the host meets silence and finish() tells why.
  while (!steps_.empty()) {
    const Step& step = steps_.front();
    if (received_.size() < step.expected.size() ||
        !std::equal(step.expected.begin(), step.expected.end(), received_.begin())) {
      return;
    }
    received_.erase(received_.begin(), received_.begin() + std::ssize(step.expected));
    send(step.answer);
    // `step` refers into the queue, so it is dropped after its answer has been sent.
    steps_.pop_front();
  }
}

std::string Script::finish() {
  const auto held = lock();
  std::string problem;
  if (!steps_.empty() || !received_.empty()) {
    problem = "expected [" + (steps_.empty() ? "" : hex(steps_.front().expected)) +
              "] but the host sent [" + hex(received_) + "]";
  }
  steps_.clear();
  received_.clear();
  return problem;
}

std::string asks(std::string_view request, std::string_view block) {
  const std::string start = " > " + intro(0x55, 0xAA, request, block);
  if (block.empty()) return start;
  // The text ends with the host's block, ready for answers() or refuses() to follow.
  return start + "< " + intro(0xAC, 0xCA, request, block) + "> " + sealed(block);
}

std::string answers(std::string_view response, std::string_view data) {
  return " < " + intro(0xDE, 0xED, response, data) + sealed(data);
}

std::string refuses(std::string_view error) { return " < " + intro(0xEC, 0xCE, error, ""); }

}  // namespace qor::test
