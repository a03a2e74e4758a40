/*
 * Builds the command exchanges from small steps. begin() purges the link, sends an intro and
 * judges the first answer; a sealed block may follow, then a final intro and perhaps an answer
 * block. A failing step ends the chain, so each later step can count on an intro that was already
 * judged.
 */
#include "core/reader.hpp"

#include "core/card_events.hpp"
#include "core/port_lock.hpp"

namespace qor {
namespace {

// Far longer than any card operation. A reader that is "still working" after this is not.
constexpr auto kMaxWorkingTime = 2min;

}  // namespace

Result<Intro> Reader::command(Request request) { return begin(request); }

Result<Answer> Reader::query(Request request) {
  // The first intro already announces the answer's block, so no final intro is read here.
  QOR_TRY(intro, begin(request));
  return read_answer(intro);
}

Status Reader::send(Request request, ByteView block, Final final) {
  QOR_CHECK(begin_with_block(request, block));
  return status_of(read_final(request.code, final));
}

Result<Answer> Reader::transact(Request request, ByteView block, Final final) {
  QOR_CHECK(begin_with_block(request, block));
  QOR_TRY(intro, read_final(request.code, final));
  return read_answer(intro);
}

Result<Intro> Reader::begin(Request request, uint8_t length) {
  static_cast<void>(port().purge());  // a dead link shows in the write
  QOR_CHECK(port().write(Intro::command(request, length).bytes));
  QOR_TRY(intro, read_intro());
  QOR_CHECK(judge_first(intro, request.code));
  return intro;
}

Status Reader::begin_with_block(Request request, ByteView block) {
  if (block.size() > kMaxBlockData) return fail(QOR_PARAMETERS_ERROR);
  return begin_with_sealed(request, seal(block));
}

Status Reader::begin_with_sealed(Request request, ByteView sealed) {
  if (sealed.size() > kMaxBlockData + 1) return fail(QOR_PARAMETERS_ERROR);
  // The length sent counts the checksum: a block of 16 bytes is announced as 17.
  QOR_CHECK(begin(request, low_byte(sealed.size())));
  return port().write(sealed);
}

Result<Intro> Reader::read_intro() {
  Intro intro;
  // If neither holds, exactly one intro is read, and a card text in front of it would be taken for
  // the intro.
  const bool texts_may_come = passes_card_texts_ || session_on_link(handle_);
  QOR_CHECK(texts_may_come ? read_past_card_events(handle_, intro.bytes)
                           : port().read(intro.bytes));
  return intro;
}

Result<Intro> Reader::await_intro(Command command, Final final) {
  const Deadline deadline{kMaxWorkingTime};
  // The limit is tested between reads, so the last read_intro() may end after it.
  while (!deadline.passed()) {
    QOR_TRY(intro, read_intro());
    if (final != Final::Patient || !intro.is(Intro::kStillWorking, command)) return intro;
  }
  return fail(QOR_TIMEOUT_ERR);
}

Result<Intro> Reader::read_final(Command command, Final final) {
  QOR_TRY(intro, await_intro(command, final));
  QOR_CHECK(judge_final(intro, command, final));
  return intro;
}

Result<Bytes> Reader::read_block(size_t length) {
  QOR_TRY(block, port().read(length));
  if (!is_sealed(block)) return fail(QOR_COMMUNICATION_ERROR);
  // The checksum had to stay until is_sealed() had seen it. A length of 17 leaves 16 bytes of
  // data.
  block.pop_back();
  return std::move(block);
}

Result<Answer> Reader::read_answer(const Intro& intro) {
  QOR_TRY(data, read_block(intro.length()));
  return Answer{intro, std::move(data)};
}

}  // namespace qor
