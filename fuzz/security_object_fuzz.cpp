// The input is EF.SOD.
#include <array>

#include <qor/security_object.h>

#include "views.hpp"

// Runs the pkcs7 exports over one input and aborts when a part they point to lies outside it, or
// outside the part that should contain it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor::fuzz;
  const Input sod{data, size};
  for (const auto get :
       {pkcs7GetCert, pkcs7GetSignerId, pkcs7GetSignatureAlgorithm, pkcs7GetSignature}) {
    checked_part(sod, get);
  }

  // What vouches for the document must lie inside what is signed.
  require_inside(checked_part(sod, pkcs7GetSignedAttrs),
                 checked_part(sod, pkcs7GetLDSSecurityObjectDigest));
  // Empty if the getter fails, and then a non-empty hash found below aborts, as nothing lies
  // inside an empty part.
  const Input lds = checked_part(sod, pkcs7GetLDSSecurityObject);
  for (const uint8_t group : std::array<uint8_t, 3>{1, 2, 14}) {
    require_inside(lds, checked_part(sod, pkcs7GetDataGroupHash, group));
  }

  const auto sod_size = static_cast<int32_t>(size);
  uint32_t hash = 0;
  uint64_t reserved = 0;
  uint8_t version = 0;
  // These give no pointers into the input, so only a crash can fail them.
  pkcs7GetDigestAlgorithms(data, sod_size, &hash, &reserved);
  pkcs7GetDataGroupsHashAlgorithm(data, sod_size, &hash);
  pkcs7GetSignedAttrsDigestAlgorithm(data, sod_size, &hash);
  pkcs7GetSignerIdVersion(data, sod_size, &version);
  pkcs7VerifySignature(data, sod_size);
  return 0;
}
