#!/bin/sh
# Makes the RSA keys that openssl takes seconds to make, so that the tests need not make them anew.
set -e
cd "$(dirname "$0")"
for key in 2560 6144-1 6144-2; do
  openssl genpkey -algorithm RSA -pkeyopt "rsa_keygen_bits:${key%-*}" -out "rsa$key.pem" 2>/dev/null
done
