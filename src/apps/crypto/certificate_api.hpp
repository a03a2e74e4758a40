// The certificate exports that have several outputs: see <qor/x509.h>.
#pragma once

#include "apps/crypto/certificate.hpp"
#include "apps/crypto/der_api.hpp"

namespace qor::x509 {

// The certificate's own header tells how many bytes are read. The outputs are written on failure
// too.
Status get_key_info(const uint8_t* certificate, der::ViewOutput key, uint32_t& bits, uint32_t& type,
                    uint32_t& curve, const uint8_t*& parameters);

// A null `identifier` is QOR_PARAMETERS_ERROR.
Status get_extension(ByteView extensions, const uint8_t* identifier, der::ViewOutput value,
                     uint32_t& critical);

Status get_signature_scheme(const uint8_t* algorithm, uint32_t& number, int32_t& kind,
                            der::ViewOutput pss_parameters);

// A failure leaves both hashes at QOR_HASH_NONE and the salt size at 0.
Status get_pss_parameters(ByteView der, uint32_t& hash, int32_t& mask_hash, uint32_t& salt_size);

}  // namespace qor::x509
