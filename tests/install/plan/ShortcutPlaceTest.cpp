/*
 * Checks how a shortcut name is split into a group folder and a file name, and how a group is cut
 * into its folder pieces. Each table row gives the name, the fallback group, and the two halves
 * expected back.
 */
#include <gtest/gtest.h>

#include "install/InstallationRunShortcuts.h"

namespace {

struct SplitCase {
  const wchar_t* name;
  const wchar_t* defaultGroup;
  const wchar_t* group;
  const wchar_t* fileName;
};

TEST(SplitShortcutName, ANameWithABackslashBringsItsOwnGroup) {
  // A name with no backslash keeps the default group whole. Otherwise everything before the last
  // backslash is the group, so "\\Run.lnk" gets an empty group and "Tools\\" gets an empty file
  // name.
  const SplitCase cases[] = {
      {L"Run.lnk", L"", L"", L"Run.lnk"},
      {L"Run.lnk", L"數學", L"數學", L"Run.lnk"},
      {L"Tools\\Sub\\Run.lnk", L"數學", L"Tools\\Sub", L"Run.lnk"},
      {L"Tools\\Run", L"", L"Tools", L"Run"},
      {L"\\Run.lnk", L"數學", L"", L"Run.lnk"},
      {L"Tools\\", L"數學", L"Tools", L""},
  };
  for (const SplitCase& c : cases) {
    const ShortcutPlace place = SplitShortcutName(c.name, c.defaultGroup);
    EXPECT_EQ(place.group, c.group) << c.name;
    EXPECT_EQ(place.fileName, c.fileName) << c.name;
  }
}

TEST(GroupPieces, SplitsAtEveryBackslashFromTheLeft) {
  using Pieces = std::vector<std::wstring>;
  EXPECT_EQ(GroupPieces(L""), Pieces{L""});
  EXPECT_EQ(GroupPieces(L"數學"), Pieces{L"數學"});
  EXPECT_EQ(GroupPieces(L"Tools\\Sub"), (Pieces{L"Tools", L"Sub"}));
  // Empty pieces are kept. A doubled backslash gives an empty middle piece and a trailing one
  // gives an empty last piece, so three backslashes give four pieces.
  EXPECT_EQ(GroupPieces(L"A\\\\B\\"), (Pieces{L"A", L"", L"B", L""}));
}

}  // namespace
