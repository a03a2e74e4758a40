// Plays a hostile GIDS card. The input is its responses, each behind a length byte.
#include <qor/lowlevel/tls_request.h>

#include "base/byte_reader.hpp"
#include "support/cards/apdu_card.hpp"
#include "support/rig.hpp"

namespace {

using namespace qor::test;

class HostileCard : public ApduCard {
 public:
  explicit HostileCard(qor::ByteView responses) : responses_(responses) {}

 private:
  // When they have run out, it promises more for ever.
  Data respond(const Data&) override {
    const auto next = responses_.counted(1);
    return next ? copy(*next) : sw(0x6100);
  }

  qor::ByteReader responses_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HostileCard card{{data, size}};
  Firmware firmware;
  firmware.present(card);
  const Rig rig{firmware};
  const QOR_STATUS status = VX_TLS_SetClientCertificate(QOR_TLS_CERTIFICATE_GIDS, nullptr, 0);
  if ((status == QOR_OK) != (globalClientCertificateLen != 0)) std::abort();
  return 0;
}
