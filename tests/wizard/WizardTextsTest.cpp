/*
 * Checks the wizard's two label texts: the version label puts the version right after the colon,
 * even when it is empty, and the running-program warning embeds the full path unchanged.
 */
#include "wizard/WizardTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionLabelText, ColonWithoutBlank) {
  EXPECT_EQ(wizard_texts::VersionLabelText(L"1.0.4.0"), L"版本:1.0.4.0");
  EXPECT_EQ(wizard_texts::VersionLabelText(L""), L"版本:");
}

TEST(RunningProgramText, FullPathBetweenTheTwoParts) {
  EXPECT_EQ(wizard_texts::RunningProgramText(L"E:\\數學\\書.exe"), L"發現E:\\數學\\書.exe運行中，請先關閉該程式。");
}

}  // namespace
