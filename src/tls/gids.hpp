// The GIDS applet of a smart card, as far as a TLS client needs it.
#pragma once

#include "core/reader.hpp"

namespace qor::tls::gids {

// The card's certificate, in DER.
Result<Bytes> read_certificate(Reader reader);

// Presents the PIN and has the card sign a DigestInfo with its RSA key.
Result<Bytes> sign(Reader reader, ByteView pin, ByteView digest_info);

// The value of the certificate object: 01 00, the certificate's size, and a zlib stream.
Result<Bytes> decompress(ByteView value);

}  // namespace qor::tls::gids
