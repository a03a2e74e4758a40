// The host's side of the three-pass mutual authentication that DESFire, Ultralight C and the SAM
// have in common. It only computes; each card wraps the messages in commands of its own.
#pragma once

#include "iso14443_4/desfire_host/chaining.hpp"
#include "iso14443_4/desfire_host/session.hpp"

namespace qor::desfire_host {

class Handshake {
 public:
  Handshake(Key key, Scheme scheme) : key_(std::move(key)), scheme_(scheme) {}

  // From ek(RndB) to ek(RndA || RndB'). `malformed` is the status for a challenge of the wrong
  // size.
  Result<Bytes> respond(ByteView challenge, QOR_STATUS malformed);

  // Whether `proof` starts with ek(RndA'), which shows that the card has the key too.
  bool accepts(ByteView proof);

  Key session_key() const { return key_.as_on_card().session_key(rnd_a_, rnd_b_); }

 private:
  Bytes chain(ByteView message, Direction direction, Operation operation);

  Key key_;
  Scheme scheme_;
  ByteArray<16> iv_{};
  Bytes rnd_a_;
  Bytes rnd_b_;
};

}  // namespace qor::desfire_host
