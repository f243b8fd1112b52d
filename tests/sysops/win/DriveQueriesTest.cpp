/*
 * Tests the drive queries on the live system and on drives that WineDrive defines for a test:
 * listing logical drives, telling CD-ROM paths and read-only volumes apart, reading free space and
 * formatting byte sizes. A test that needs a defined drive skips when none can be made. CdromDrive
 * defines one CD-ROM drive backed by a scratch folder holding qarn.mdb and one with no folder
 * behind it, like a drive with no disc in it. DecimalSeparatorOverride changes the user's decimal
 * separator for one scope and restores it in its destructor.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "support/WineSupport.h"
#include "sysops/DiskSpace.h"
#include "sysops/Qarnfileop.h"

namespace {

bool Contains(const std::vector<std::wstring>& list, const std::wstring& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(ListLogicalDrives, LeadItemThenTheSystemDrivesInOrder) {
  // Seeded with an entry the call must drop, which shows the list is replaced and not appended to.
  std::vector<std::wstring> list{L"stale"};
  // An empty lead text gives the built-in first entry, while a non-empty one such as a blank is
  // used as given.
  ASSERT_TRUE(ListLogicalDrives(list, L""));
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[0], L"請選擇磁碟機");
  EXPECT_TRUE(Contains(list, L"C:\\"));
  EXPECT_FALSE(Contains(list, L"stale"));
  // Only the drive entries after the lead item need to be sorted.
  EXPECT_TRUE(std::is_sorted(list.begin() + 1, list.end()));

  ASSERT_TRUE(ListLogicalDrives(list, L" "));
  EXPECT_EQ(list[0], L" ");
}

TEST(ListLogicalDrives, LeavesOutTheFloppyLettersWhateverTheirType) {
  ScratchFolder scratch;
  // Bit 0 of GetLogicalDrives is A:, so the test runs only when that letter is free for it to
  // define.
  if (GetLogicalDrives() & 1u) GTEST_SKIP() << "A: is taken on this system";
  // A: is made a fixed drive, which shows the floppy letters are left out by letter and not by
  // drive type.
  const auto floppy = WineDrive::Define(L'A', DRIVE_FIXED, UnixPathOf(scratch.Path()));
  if (!floppy) GTEST_SKIP() << "drives cannot be defined here";
  ASSERT_NE(GetLogicalDrives() & 1u, 0u);

  std::vector<std::wstring> list;
  ASSERT_TRUE(ListLogicalDrives(list, L"lead"));
  EXPECT_FALSE(Contains(list, L"A:\\"));
  EXPECT_TRUE(Contains(list, L"C:\\"));
}

class CdromDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTextFile(scratch / L"disc\\qarn.mdb", "{}");
    disc = WineDrive::Define(FreeDriveLetter(), DRIVE_CDROM, UnixPathOf(scratch / L"disc"));
    // An empty Unix path gives a CD-ROM drive with nothing behind it, like a drive with no disc in
    // it.
    empty = WineDrive::Define(FreeDriveLetter(), DRIVE_CDROM, "");
    if (!disc || !empty) GTEST_SKIP() << "CD-ROM drives cannot be defined here";
  }

  ScratchFolder scratch;
  std::unique_ptr<WineDrive> disc;
  std::unique_ptr<WineDrive> empty;
};

TEST_F(CdromDrive, IsCdromPathOfADiscItsFilesAndItsFolders) {
  const std::wstring root = disc->Root();
  ASSERT_EQ(GetDriveTypeW(root.c_str()), static_cast<UINT>(DRIVE_CDROM));
  EXPECT_TRUE(IsCdromPath(root));
  // A bare letter with colon counts, and so does an existing file on the disc, but a missing file
  // does not, so the path itself is checked and not only its drive.
  EXPECT_TRUE(IsCdromPath(root.substr(0, 2)));
  EXPECT_TRUE(IsCdromPath(root + L"qarn.mdb"));
  EXPECT_FALSE(IsCdromPath(root + L"missing.mdb"));
  // Without a disc the drive has no root folder.
  EXPECT_FALSE(IsCdromPath(empty->Root().substr(0, 2)));
}

TEST_F(CdromDrive, IsReadOnlyVolumeOfADisc) {
  EXPECT_TRUE(IsReadOnlyVolume(disc->Root().substr(0, 2)));
  EXPECT_TRUE(IsReadOnlyVolume(disc->Root() + L"qarn.mdb"));
}

TEST(DriveQueries, FixedDrivesAndDoubtfulPaths) {
  EXPECT_FALSE(IsCdromPath(L"C:\\"));
  EXPECT_FALSE(IsCdromPath(L""));
  EXPECT_FALSE(IsCdromPath(L"\\\\server\\share\\qarn.mdb"));
  EXPECT_FALSE(IsReadOnlyVolume(L"C:"));
  EXPECT_FALSE(IsReadOnlyVolume(L"no colon"));
  const wchar_t unused = FreeDriveLetter();
  ASSERT_NE(unused, 0);
  // An unused letter has no volume, so it reads as not read-only.
  EXPECT_FALSE(IsReadOnlyVolume(std::wstring{unused, L':'}));
  // A long text is read whole: only the part before its colon matters.
  EXPECT_FALSE(IsReadOnlyVolume(L"C:\\" + std::wstring(400, L'x')));
}

TEST(GetDiskFreeBytes, AsksTheDriveNamedByTheFirstTwoCharacters) {
  // A single character and an empty text name no drive and give 0, and so does an unused letter.
  EXPECT_EQ(GetDiskFreeBytes(L"C"), 0u);
  EXPECT_EQ(GetDiskFreeBytes(L""), 0u);
  const wchar_t unused = FreeDriveLetter();
  EXPECT_EQ(GetDiskFreeBytes(std::wstring{unused, L':'}), 0u);

  ULARGE_INTEGER available{}, size{}, free{};
  ASSERT_TRUE(GetDiskFreeSpaceExW(L"C:\\", &available, &size, &free));
  // 256 << 20 is 268435456 bytes (256 MiB), the drift allowed between two readings of a live
  // drive.
  const std::uint64_t slack = 256ull << 20;  // other programs write meanwhile
  const std::uint64_t drive = GetDiskFreeBytes(L"C:");
  // Any folder path on C: gives the same drive's free space, because only the first two characters
  // are used.
  const std::uint64_t folder = GetDiskFreeBytes(L"C:\\any\\folder");
  EXPECT_GT(drive, 0u);
  EXPECT_NEAR(static_cast<double>(drive), static_cast<double>(free.QuadPart), slack);
  EXPECT_NEAR(static_cast<double>(folder), static_cast<double>(drive), slack);
}

// Puts the user's decimal separator back however the test ends.
class DecimalSeparatorOverride {
 public:
  // The current separator is read first so the destructor can restore it; if SetLocaleInfoW fails,
  // set_ stays false and nothing is restored.
  explicit DecimalSeparatorOverride(const wchar_t* separator) {
    wchar_t old[8] = {};
    // The zeroed 8-character buffer includes the terminator, so a failed read leaves old_ empty.
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old, 8);
    old_ = old;
    set_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != FALSE;
  }
  ~DecimalSeparatorOverride() {
    if (set_) SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_.c_str());
  }
  bool Set() const { return set_; }

 private:
  std::wstring old_;
  bool set_ = false;
};

// 1536 / 1024 = 1.5 gives 1,50KB. 1048575 / 1024 = 1023.999..., which rounds to 1024,00 and stays
// in KB because it is below 1048576. 5 << 40 is exactly 5 TB.
TEST(FormatByteSize, WritesTheUsersDecimalSeparator) {
  {
    // The inner scope ends before the next override, so the user's own separator is back before
    // the period override takes its snapshot.
    const DecimalSeparatorOverride comma(L",");
    ASSERT_TRUE(comma.Set());
    EXPECT_EQ(FormatByteSize(1536), L"1,50KB");
    EXPECT_EQ(FormatByteSize(1048575), L"1024,00KB");
  }
  // The period is set explicitly because the user's separator may be something else.
  const DecimalSeparatorOverride stop(L".");
  ASSERT_TRUE(stop.Set());
  EXPECT_EQ(FormatByteSize(5ull << 40), L"5.00TB");
}

}  // namespace
