#include <gtest/gtest.h>

#include <qor/lowlevel/crc16.h>

#include "support/data.hpp"

namespace qor::test {
namespace {

TEST(Crc16, GivesTheCataloguedCheckValue) {
  EXPECT_EQ(CRC16(bytes("'123456789'").data(), 9), 0x29B1);
  EXPECT_EQ(CRC16(nullptr, 0), 0xFFFF);
}

}  // namespace
}  // namespace qor::test
