/*
 * Tests the pure path helpers behind the removal plan: where a copied folder lands, how a shortcut
 * name splits into folder and file, and the order in which folders are tried for deletion. No test
 * touches the file system.
 */
#include "uninstall/RemovalTargets.h"

#include <gtest/gtest.h>

namespace {

TEST(CopiedFolderTarget, TheSourcesLastComponentUnderTheDestination) {
  struct Case {
    const wchar_t* destination;
    const wchar_t* source;
    const wchar_t* target;  // nullptr: nothing to delete
  };
  const Case cases[] = {
      {L"E:\\Math", L"\\Disc\\book", L"E:\\Math\\book"},  // [CD]/Disc/book in this window
      {L"E:\\Math\\", L"D:\\book", L"E:\\Math\\\\book"},   // the caller expands once more
      {L"E:\\Math", L"D:\\a\\b\\c", L"E:\\Math\\c"},
      {L"E:\\Math", L"D:\\book\\", L"E:\\Math\\"},
      {L"E:\\Math", L"book", nullptr},
      {L"E:\\Math", L"D:/book", nullptr},  // only backslashes count, as after expansion
  };
  for (const Case& c : cases) {
    const auto target = CopiedFolderTarget(c.destination, c.source);
    if (c.target == nullptr) {
      EXPECT_FALSE(target.has_value()) << c.source;
    } else {
      ASSERT_TRUE(target.has_value()) << c.source;
      EXPECT_EQ(*target, c.target);
    }
  }
}

TEST(ShortcutFolderPart, UpToTheLastBackslash) {
  EXPECT_EQ(ShortcutFolderPart(L"Run.lnk"), L"");
  EXPECT_EQ(ShortcutFolderPart(L"Tools\\Run.lnk"), L"Tools");
  EXPECT_EQ(ShortcutFolderPart(L"Tools\\Sub\\Run.lnk"), L"Tools\\Sub");
  EXPECT_EQ(ShortcutFolderPart(L"\\Run.lnk"), L"");
  EXPECT_EQ(ShortcutFolderPart(L"Tools\\"), L"Tools");
}

TEST(ShortcutFilePart, AfterTheLastBackslash) {
  EXPECT_EQ(ShortcutFilePart(L"Run.lnk"), L"Run.lnk");
  EXPECT_EQ(ShortcutFilePart(L"Tools\\Sub\\Run.lnk"), L"Run.lnk");
  EXPECT_EQ(ShortcutFilePart(L"\\Run.lnk"), L"Run.lnk");
  EXPECT_EQ(ShortcutFilePart(L"Tools\\"), L"");
}

// Deeper folders come first, and repeats collapse to one. G1 and G2 sit at the same depth and keep
// the order in which they were first seen.
TEST(InnermostFirst, EachFolderBeforeTheFoldersHoldingItAndEachOnce) {
  using Folders = std::vector<std::wstring>;
  EXPECT_EQ(InnermostFirst({}), Folders{});
  EXPECT_EQ(InnermostFirst({L"D\\A", L"D\\A\\B\\C", L"D\\A\\B"}),
            (Folders{L"D\\A\\B\\C", L"D\\A\\B", L"D\\A"}));
  // A group named by several entries is tried once, wherever they stand.
  EXPECT_EQ(InnermostFirst({L"D\\G1", L"D\\G2", L"D\\G1", L"D\\G2\\In"}),
            (Folders{L"D\\G2\\In", L"D\\G1", L"D\\G2"}));
}

}  // namespace
