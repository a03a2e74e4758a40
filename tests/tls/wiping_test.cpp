#include <malloc.h>

#include "support/fixtures.hpp"
#include "tls/client.hpp"

namespace {

// The buffer to look into, and what it held when it was released.
thread_local const void* watched = nullptr;
thread_local bool released_as_zeros = false;

}  // namespace

extern "C" void __real_free(void* buffer);

extern "C" void __wrap_free(void* buffer) {
  if (buffer && buffer == watched) {
    const std::span contents{static_cast<const char*>(buffer), malloc_usable_size(buffer)};
    released_as_zeros = std::ranges::all_of(contents, [](char byte) { return byte == 0; });
    watched = nullptr;
  }
  __real_free(buffer);
}

namespace qor::test {
namespace {

using Secrets = FirmwareTest;

TEST_F(Secrets, TheKeyAndThePinAreWipedWhenTheyAreReplaced) {
  const Credentials credentials;
  Credentials::use_pem(text("certificate"), text("key"));
  watched = globalClientPrivateKey;
  VX_TLS_SetClientCertificate(QOR_TLS_CERTIFICATE_GIDS, nullptr, 0);
  EXPECT_TRUE(std::exchange(released_as_zeros, false));

  get(0, "/", "1234", "");
  watched = globalPIN;
  get(0, "/", "56789", "");
  EXPECT_TRUE(released_as_zeros);
  EXPECT_EQ(copy({globalPIN, globalPINLen}), text("56789"));
}

}  // namespace
}  // namespace qor::test
