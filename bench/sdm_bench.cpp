// A server checks one MAC for each tap. That is two CMACs, each under a key of its own, and the
// baseline is those two and nothing else, with libcrypto's context set up beforehand.
#include <array>

#include <benchmark/benchmark.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <qor/secure_messages.h>

#include "support/data.hpp"

namespace {

using qor::test::bytes;
using qor::test::Data;

// An example of NXP AN12196.
const Data kKey(16);
const Data kUid = bytes("04958CAA5C5E80");
const Data kSessionVector = bytes("3CC300010080 04958CAA5C5E80 080000");
const Data kInput = bytes("'CEE9A53E3E463EF1F459635736738962&cmac='");
const Data kMac = bytes("ECC1E7F6C6C73BF6");

void check_sdm_mac(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    if (nt4h_check_sdm_mac(8, kUid.data(), kKey.data(), kInput.data(),
                           static_cast<uint8_t>(kInput.size()), kMac.data()) != 0) {
      state.SkipWithError("the MAC does not verify");
      break;
    }
  }
}

void two_cmacs(benchmark::State& state) {
  EVP_MAC* const algorithm = EVP_MAC_fetch(nullptr, "CMAC", nullptr);
  EVP_MAC_CTX* const context = EVP_MAC_CTX_new(algorithm);
  char cipher[] = "AES-128-CBC";
  const OSSL_PARAM parameters[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_CIPHER, cipher, 0), OSSL_PARAM_END};
  EVP_MAC_CTX_set_params(context, parameters);

  const auto cmac = [context](const uint8_t* key, const Data& message) {
    std::array<uint8_t, 16> mac{};
    size_t size = 0;
    EVP_MAC_init(context, key, 16, nullptr);
    EVP_MAC_update(context, message.data(), message.size());
    EVP_MAC_final(context, mac.data(), &size, mac.size());
    return mac;
  };
  for ([[maybe_unused]] auto _ : state) {
    if (cmac(cmac(kKey.data(), kSessionVector).data(), kInput).back() != kMac.back()) {
      state.SkipWithError("the MAC does not verify");
      break;
    }
  }
  EVP_MAC_CTX_free(context);
  EVP_MAC_free(algorithm);
}

BENCHMARK(check_sdm_mac)->Name("SDM MAC check/qor");
BENCHMARK(two_cmacs)->Name("SDM MAC check/baseline");

// Time for each check, of all threads together: 0.25 is perfect scaling.
BENCHMARK(check_sdm_mac)->Name("SDM MAC check, 4 threads against 1/qor")->Threads(4);
BENCHMARK(check_sdm_mac)->Name("SDM MAC check, 4 threads against 1/baseline");

}  // namespace
