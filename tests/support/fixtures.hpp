// GoogleTest fixtures around the virtual reader.
#pragma once

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include <qor/status.h>

#include "support/firmware.hpp"
#include "support/rig.hpp"
#include "support/script.hpp"

namespace qor::test {

// One row of a table of wire formats.
struct WireCase {
  std::string name;
  std::function<QOR_STATUS()> call;
  std::string steps;  // empty: nothing may be sent
  QOR_STATUS status = QOR_OK;
};

class ScriptTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(script.finish(), ""); }

  void run(std::initializer_list<WireCase> cases) {
    for (const WireCase& row : cases) {
      SCOPED_TRACE(row.name);
      script.add(row.steps);
      EXPECT_EQ(row.call(), row.status);
      EXPECT_EQ(script.finish(), "");
    }
  }

  Script script;
  Rig rig{script};
  QOR_HANDLE* const handle = rig.handle;
};

class FirmwareTest : public ::testing::Test {
 protected:
  Firmware firmware;
  Rig rig{firmware};
  QOR_HANDLE* const handle = rig.handle;
};

}  // namespace qor::test

// The name and the call of a WireCase: run({{CALL(ReaderKeysLock(password)), asks(...) + ...}});
#define CALL(...) #__VA_ARGS__, [&]() -> QOR_STATUS { return (__VA_ARGS__); }
