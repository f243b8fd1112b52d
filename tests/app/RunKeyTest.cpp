/*
 * Checks that every spelling of one folder gives the same run object name, and that nothing
 * remains of a name when no folder is left.
 */
#include "app/RunKey.h"

#include <gtest/gtest.h>

namespace {

TEST(RunObjectName, OneNameForEveryWayOfWritingTheSameFolder) {
  const std::wstring name = RunObjectName(L"禾嶺數學\\五上");
  EXPECT_EQ(name.rfind(L"Local\\qarn-setup-run-", 0), 0u);
  // Searching from index 6 skips the backslash after "Local", so any backslash taken from the
  // folder fails the check.
  EXPECT_EQ(name.find(L'\\', 6), std::wstring::npos);  // only the namespace's backslash
  for (const wchar_t* same : {L"禾嶺數學/五上", L"禾嶺數學\\\\五上\\", L"禾嶺數學\\五上. "}) {
    EXPECT_EQ(RunObjectName(same), name) << same;
  }
  EXPECT_EQ(RunObjectName(L"Math5"), RunObjectName(L"MATH5"));
  for (const wchar_t* other : {L"禾嶺數學\\五下", L"禾嶺數學", L"五上", L"禾嶺數學五上"}) {
    EXPECT_NE(RunObjectName(other), name) << other;
  }
}

TEST(RunObjectName, NoFolderNoName) {
  EXPECT_EQ(RunObjectName(L""), L"");
  EXPECT_EQ(RunObjectName(L"\\/ ."), L"");
}

}  // namespace
