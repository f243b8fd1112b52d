#pragma once
// The fixture of a scenario that starts on the machine as its prefix was
// made: no package installed, nothing left by the scenario before.
#include <gtest/gtest.h>

#include "e2e/Machine.h"

namespace e2e {

class FreshMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachine(); }
};

}  // namespace e2e
