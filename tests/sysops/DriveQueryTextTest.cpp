/*
 * Tests DriveListItems, which turns a lead entry and a NUL-separated list of drive roots into
 * combo box items. It also tests the helpers that choose the root to pass to volume and free-space
 * queries. The lists are built the way the system returns them: each root ends in NUL and one more
 * NUL closes the list.
 */
#include <gtest/gtest.h>

#include "sysops/DriveList.h"
#include "sysops/VolumeRoots.h"

namespace {

using Items = std::vector<std::wstring>;

// For example, {"C:\\"} gives "C:\\" followed by two NULs.
std::wstring MultiString(std::initializer_list<const wchar_t*> roots) {
  std::wstring text;
  for (const wchar_t* root : roots) {
    text += root;
    text += L'\0';
  }
  return text + L'\0';
}

TEST(DriveListItems, SkipsFloppyLettersByNameAndKeepsOrderAndCase) {
  struct Case {
    std::wstring lead;
    std::wstring driveStrings;
    Items expected;
  };
  const Case cases[] = {
      {L"Pick", MultiString({L"A:\\", L"C:\\", L"D:\\"}), {L"Pick", L"C:\\", L"D:\\"}},
      {L"Pick", MultiString({L"a:\\", L"b:\\", L"c:\\"}), {L"Pick", L"c:\\"}},
      {L"", MultiString({L"B:\\", L"Z:\\"}), {L"請選擇磁碟機", L"Z:\\"}},
      {L" ", MultiString({L"C:\\"}), {L" ", L"C:\\"}},
      {L"Pick", L"", {L"Pick"}},
      {L"Pick", MultiString({L"C:\\", L"", L"D:\\"}), {L"Pick", L"C:\\"}},  // empty entry ends it
      {L"Pick", std::wstring(L"C:\\\0D:\\", 7), {L"Pick", L"C:\\", L"D:\\"}},  // no final NUL
      {L"Pick", MultiString({L"AB:\\", L"A:"}), {L"Pick", L"AB:\\", L"A:"}},  // only A:\ and B:\ by name
  };
  for (const auto& c : cases) EXPECT_EQ(DriveListItems(c.lead, c.driveStrings), c.expected);
}

TEST(VolumeRoots, EachQueryAsksAboutTheRightRoot) {
  EXPECT_EQ(DriveRootOf(L"D:\\setup\\qarn.mdb"), L"D:\\");
  EXPECT_EQ(DriveRootOf(L"D:"), L"D:\\");

  EXPECT_EQ(VolumeRootBeforeColon(L"C:"), L"C:\\");
  EXPECT_EQ(VolumeRootBeforeColon(L"C:\\x"), L"C:\\");
  // Everything before the first colon is taken as the volume name, and later colons are ignored.
  EXPECT_EQ(VolumeRootBeforeColon(L"weird:a:b"), L"weird:\\");
  EXPECT_EQ(VolumeRootBeforeColon(L"no colon"), std::nullopt);
  // Read whole whatever the length: no buffer cuts it.
  const std::wstring longName(400, L'x');
  EXPECT_EQ(VolumeRootBeforeColon(longName + L":\\y"), longName + L":\\");

  EXPECT_EQ(FreeSpaceRootOf(L"C:\\Program"), L"C:\\");
  EXPECT_EQ(FreeSpaceRootOf(L"C:"), L"C:\\");
  // A share yields only its two leading backslashes, and text with no colon yields no root at all.
  EXPECT_EQ(FreeSpaceRootOf(L"\\\\srv\\share"), L"\\\\");
  EXPECT_EQ(FreeSpaceRootOf(L"C"), std::nullopt);
  EXPECT_EQ(FreeSpaceRootOf(L""), std::nullopt);
}

}  // namespace
