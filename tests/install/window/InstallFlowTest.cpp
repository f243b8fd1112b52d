/*
 * Tests the small helpers that the install window's flow is built from: the free-space comparison,
 * which entry of the drive list counts as chosen, turning a drive into its root, deriving a
 * program's display name, preparing the program checkbox, the disk-space label text, and a
 * one-shot flag. Each helper is checked by itself against worked values.
 */
#include "install/InstallFlow.h"

#include <gtest/gtest.h>

TEST(FitsOnDisk, ComparesTheRequiredSizeWithTheTotalFreeBytes) {
  // The required size and the free bytes are in the same unit here, so 10 GB against 10 GB - 1
  // fails by a single byte.
  constexpr std::int64_t GB = 1073741824;
  struct Case {
    std::int64_t required;
    std::optional<std::uint64_t> free;
    bool fits;
  } cases[] = {
      {0, 0, true},                   // nothing required: no check
      {10 * GB, std::nullopt, true},  // the query failed: passed over
      {10 * GB, 10 * GB, true},       // equal passes
      {10 * GB, 10 * GB - 1, false},
      {1, 0, false},
      {-GB, std::uint64_t{1} << 50, false},  // negative: a huge unsigned size
  };
  for (const Case& c : cases) {
    // The last case shows the signed-to-unsigned turn: -GB becomes 2^64 - 2^30 bytes, far more
    // than the 2^50 free, so it does not fit.
    EXPECT_EQ(FitsOnDisk(c.required, c.free), c.fits) << c.required;
  }
}

TEST(IsDriveChosen, OnlyEntriesAfterTheBlankLeadEntry) {
  // -1 is what a combo box reports with no selection, and 0 is the blank lead entry, so neither
  // counts as a chosen drive.
  EXPECT_FALSE(IsDriveChosen(-1));
  EXPECT_FALSE(IsDriveChosen(0));
  EXPECT_TRUE(IsDriveChosen(1));
}

TEST(AsDriveRoot, AddsTheMissingBackslashOnly) {
  EXPECT_EQ(AsDriveRoot(L"E:\\"), L"E:\\");
  EXPECT_EQ(AsDriveRoot(L"E:"), L"E:\\");
}

TEST(DeriveDisplayName, TakesTheFileNameUpToItsFirstDot) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"D:\\Setup\\Reader.exe", L"Reader"},
      {L"C:\\Tools\\OpenEBook.exe", L"OpenEBook"},
      {L"my.tool.exe", L"my"},
      {L"C:\\Folder.with.dots\\Run", L"Run"},
      {L"C:\\Apps\\", L""},
      {L"", L""},
  };
  // Dots in folder names do not count, and a path ending in a separator has an empty file name, so
  // its display name is empty.
  for (const auto& [path, name] : cases) EXPECT_EQ(DeriveDisplayName(path), name) << path;
  // At most 259 characters of the file name count, dot or not.
  EXPECT_EQ(DeriveDisplayName(L"C:\\" + std::wstring(300, L'a') + L".exe"), std::wstring(259, L'a'));
}

TEST(PrepareProgramBox, HidesWithoutAProgramAndDerivesTheNameOnce) {
  std::wstring name;
  // The name argument is updated in place: an empty path hides the box and leaves the name empty.
  EXPECT_FALSE(PrepareProgramBox(L"", name, L"開啟[").visible);
  EXPECT_EQ(name, L"");

  const ProgramBox derived = PrepareProgramBox(L"D:\\Setup\\Reader.exe", name, L"開啟[");
  EXPECT_TRUE(derived.visible);
  EXPECT_EQ(derived.caption, L"開啟[Reader]");
  EXPECT_EQ(name, L"Reader");  // kept in the member

  std::wstring given = L"教具安裝";
  // A name that was already given is kept, even though the path alone would derive "Setup2".
  EXPECT_EQ(PrepareProgramBox(L"C:\\x\\Setup2.exe", given, L"安裝[").caption, L"安裝[教具安裝]");
}

TEST(FreeSpaceText, FillsTheLabelFormat) {
  EXPECT_EQ(FreeSpaceText(L"1.50KB"), L"磁碟空間： 1.50KB\r\n建議安裝在剩餘空間至少 10 GB\r\n以上的硬碟。");
}

TEST(FirstTimeOnly, AnswersYesOnce) {
  // Take is true only on the first call, so anything guarded by it runs once.
  FirstTimeOnly once;
  EXPECT_TRUE(once.Take());
  EXPECT_FALSE(once.Take());
  EXPECT_FALSE(once.Take());
}
