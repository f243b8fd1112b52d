// The Windows build of qarncheck has no disc command, and says so.
#include <gtest/gtest.h>

#include "qarncheck/Process.h"

TEST(QarnCheckDisc, TheWindowsBuildSaysPlainlyThatDiscIsNotInIt) {
  const ProcessResult result = RunQarnCheckProcess({L"disc", L"C:\\disc", L"C:\\disc.iso"});
  EXPECT_EQ(result.exitCode, 64);
  EXPECT_NE(result.err.find("disc is not in the Windows build of qarncheck"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}
