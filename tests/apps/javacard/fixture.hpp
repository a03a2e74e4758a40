#pragma once

#include <qor/lowlevel/javacard_state.h>

#include "support/apdu_fixture.hpp"

namespace qor::test {

class PkiTest : public ApduTest {
 protected:
  PkiTest() { jc_type = VIReduro22; }

  const Data source = counting(640);
  const uint8_t* const data = source.data();
};

}  // namespace qor::test
