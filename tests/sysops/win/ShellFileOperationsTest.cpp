/*
 * Tests the shell copy and delete helpers and the delete guard in front of them. A copy puts the
 * source folder inside the destination, makes missing destination folders and overwrites without
 * asking. A failed copy leaves text for GetFileOpLastError that a later successful copy keeps and
 * a delete clears. Paths too long for the shell's list return kPathTooLong, and paths the guard
 * refuses return kDeleteRefused, without touching the disk. The last tests give the live system's
 * folders, in several spellings, straight to DeleteRefusalOnThisSystem instead of to a delete.
 */
#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <cwctype>

#include <gtest/gtest.h>

#include "support/WineSupport.h"
#include "sysops/Qarnfileop.h"
#include "sysops/win/DeleteSafety.h"

namespace {

// The exact text that copying a missing source leaves, with an empty quoted file name.
const std::wstring kCopyErrorText = L"複製錯誤(filename=\"\"";

class ShellFileOperations : public ::testing::Test {
 protected:
  // A book folder with a file and a subfolder, as a disc carries it.
  std::wstring MakeBook() {
    WriteTextFile(scratch / L"disc\\book\\page.txt", "new");
    WriteTextFile(scratch / L"disc\\book\\chapter\\1.txt", "one");
    return scratch / L"disc\\book";
  }
  // Leaves a copy failure text behind.
  void FailACopy() {
    // Copying a source that does not exist fails with a non-zero shell code and leaves
    // kCopyErrorText.
    ASSERT_NE(ShellCopyTree(scratch / L"no such book", scratch / L"out", nullptr), 0);
    ASSERT_EQ(GetFileOpLastError(), kCopyErrorText);
  }

  ScratchFolder scratch;
};

TEST_F(ShellFileOperations, CopyMakesTheMissingDestinationAndPutsTheSourceInsideIt) {
  const std::wstring book = MakeBook();
  // Three folder levels that do not exist yet, which the copy must make.
  const std::wstring app = scratch / L"out\\deep\\app";

  EXPECT_EQ(ShellCopyTree(book, app, nullptr), 0);

  EXPECT_EQ(ReadWholeFile(app + L"\\book\\page.txt"), "new");
  EXPECT_EQ(ReadWholeFile(app + L"\\book\\chapter\\1.txt"), "one");
  // The book folder itself lands in the destination, not just its contents.
  EXPECT_FALSE(Exists(app + L"\\page.txt"));
}

TEST_F(ShellFileOperations, CopyOverwritesWithoutAsking) {
  const std::wstring book = MakeBook();
  const std::wstring app = scratch / L"app";
  // The old text is longer than the new, so a partial overwrite would leave old bytes at the end.
  WriteTextFile(app + L"\\book\\page.txt", "old and longer");
  // A file that is only in the destination stays, so the copy merges into the folder instead of
  // replacing it.
  WriteTextFile(app + L"\\book\\mine.txt", "kept");

  EXPECT_EQ(ShellCopyTree(book, app, nullptr), 0);

  EXPECT_EQ(ReadWholeFile(app + L"\\book\\page.txt"), "new");
  EXPECT_EQ(ReadWholeFile(app + L"\\book\\mine.txt"), "kept");
}

TEST_F(ShellFileOperations, FailedCopyGivesTheShellCodeAndTheErrorTextThatASuccessKeeps) {
  FailACopy();
  // A success after a failure does not clear the failure's text.
  EXPECT_EQ(ShellCopyTree(MakeBook(), scratch / L"app", nullptr), 0);
  EXPECT_EQ(GetFileOpLastError(), kCopyErrorText);
}

TEST_F(ShellFileOperations, CopyRefusesAPathTheShellListCannotHoldAndMakesNothing) {
  const std::wstring book = MakeBook();
  // 280 characters in one name alone exceed MAX_PATH's 260, so the whole path cannot fit.
  const std::wstring longDestination = scratch / L"made\\" + std::wstring(280, L'x');

  EXPECT_EQ(ShellCopyTree(book, longDestination, nullptr), kPathTooLong);
  EXPECT_NE(GetFileOpLastError().find(longDestination), std::wstring::npos);
  // The length check comes before any folder is made, so not even the parent folder appears.
  EXPECT_FALSE(Exists(scratch / L"made"));
}

TEST_F(ShellFileOperations, DeleteRemovesAFileAndATreeForGoodAndClearsTheText) {
  const std::wstring book = MakeBook();
  WriteTextFile(scratch / L"single.txt", "x");
  FailACopy();

  EXPECT_EQ(ShellDeletePath(scratch / L"single.txt", nullptr), 0);
  // The delete clears the text the failed copy left.
  EXPECT_EQ(GetFileOpLastError(), L"");
  EXPECT_FALSE(Exists(scratch / L"single.txt"));

  EXPECT_EQ(ShellDeletePath(book, nullptr), 0);
  EXPECT_FALSE(Exists(book));
  // Only the named folder goes and its parent stays.
  EXPECT_TRUE(Exists(scratch / L"disc"));
}

TEST_F(ShellFileOperations, DeletingAMissingPathGivesTheShellCodeAndNoText) {
  FailACopy();
  // Unlike a failed copy, a failed delete of a missing path leaves no text.
  EXPECT_NE(ShellDeletePath(scratch / L"not there", nullptr), 0);
  EXPECT_EQ(GetFileOpLastError(), L"");
}

// Rows whose mistaken delete would only hit this test's own folder: the
// guard must stop each one before the shell runs.
TEST_F(ShellFileOperations, DeleteGuardRefusesWithoutTouchingTheDisk) {
  WriteTextFile(scratch / L"victim\\file.txt", "still here");
  WriteTextFile(scratch / L"root\\file.txt", "still here");
  // Relative rows such as victim resolve against the scratch folder, so a guard that let them
  // through would delete this test's own files.
  ASSERT_TRUE(SetCurrentDirectoryW(scratch.Path().c_str()));
  const std::unique_ptr<WineDrive> drive =
      WineDrive::Define(FreeDriveLetter(), DRIVE_FIXED, UnixPathOf(scratch / L"root"));
  // The rows are empty and relative paths, paths with . or .. segments, names ending in a dot or
  // blank that Windows trims, and bare server shares.
  std::vector<std::wstring> rows = {
      L"",
      L"victim",
      L"victim\\file.txt",
      scratch / L"victim\\..\\victim",
      scratch / L"victim\\.",
      scratch / L"victim.",
      scratch / L"victim ",
      L"\\\\server\\share",
      L"\\\\server\\share\\",
  };
  if (drive) {
    const std::wstring root = drive->Root();
    // The drive root with a backslash, bare X:, X:/ and a doubled backslash.
    rows.insert(rows.end(), {root, root.substr(0, 2), root.substr(0, 2) + L"/", root + L"\\"});
  }
  for (const auto& row : rows) {
    EXPECT_EQ(ShellDeletePath(row, nullptr), kDeleteRefused) << row;
    // rfind at position 0 checks that the text starts with the refusal prefix.
    EXPECT_EQ(GetFileOpLastError().rfind(L"拒絕刪除", 0), 0u) << row;
  }
  // This leaves the scratch folder so it is not the current directory when it is removed.
  SetCurrentDirectoryW(L"C:\\");
  EXPECT_EQ(ReadWholeFile(scratch / L"victim\\file.txt"), "still here");
  EXPECT_EQ(ReadWholeFile(scratch / L"root\\file.txt"), "still here");
  // The skip comes last so the other rows are still checked when no drive could be defined.
  if (!drive) GTEST_SKIP() << "no drive letter could be defined for the drive-root rows";
}

TEST_F(ShellFileOperations, DeleteRefusesAPathTheShellListCannotHold) {
  // 300 characters after the scratch path exceed MAX_PATH.
  const std::wstring longPath = scratch / std::wstring(300, L'x');
  EXPECT_EQ(ShellDeletePath(longPath, nullptr), kPathTooLong);
  EXPECT_NE(GetFileOpLastError().find(longPath), std::wstring::npos);
}

// The folders that must survive are the live system's. Their rows go to the
// guard itself: a mistaken delete here would wipe the Wine prefix, and its
// desktop and documents lead to the Unix home folder.
TEST(DeleteRefusalOnThisSystem, GuardsEveryLiveFolderThatMustSurviveInAnySpelling) {
  const std::vector<std::wstring> folders = FoldersThatMustSurvive();
  // Every folder of the list, by name: a folder dropped from it would be
  // deletable again, which a count would not notice.
  const struct {
    int csidl;
    const char* name;
  } expected[] = {
      {CSIDL_WINDOWS, "Windows"},
      {CSIDL_SYSTEM, "System"},
      {CSIDL_SYSTEMX86, "System (x86)"},
      {CSIDL_FONTS, "Fonts"},
      {CSIDL_PROGRAM_FILES, "Program Files"},
      {CSIDL_PROGRAM_FILESX86, "Program Files (x86)"},
      {CSIDL_PROGRAM_FILES_COMMON, "Common Files"},
      {CSIDL_PROGRAM_FILES_COMMONX86, "Common Files (x86)"},
      {CSIDL_PROFILE, "the user's profile"},
      {CSIDL_DESKTOPDIRECTORY, "Desktop"},
      {CSIDL_COMMON_DESKTOPDIRECTORY, "Public Desktop"},
      {CSIDL_STARTMENU, "Start Menu"},
      {CSIDL_COMMON_STARTMENU, "common Start Menu"},
      {CSIDL_PROGRAMS, "Programs"},
      {CSIDL_COMMON_PROGRAMS, "common Programs"},
      {CSIDL_PERSONAL, "Documents"},
      {CSIDL_COMMON_DOCUMENTS, "Public Documents"},
      {CSIDL_APPDATA, "AppData\\Roaming"},
      {CSIDL_LOCAL_APPDATA, "AppData\\Local"},
      {CSIDL_COMMON_APPDATA, "ProgramData"},
  };
  for (const auto& folder : expected) {
    wchar_t path[MAX_PATH] = {};
    // A folder this system does not have is skipped, so fewer folders are checked on some systems.
    if (FAILED(SHGetFolderPathW(nullptr, folder.csidl, nullptr, SHGFP_TYPE_CURRENT, path))) continue;
    EXPECT_NE(std::find(folders.begin(), folders.end(), std::wstring(path)), folders.end())
        << folder.name << " is not among the folders that must survive";
  }
  // These environment variables name the 64-bit Program Files folders.
  for (const wchar_t* variable : {L"ProgramW6432", L"CommonProgramW6432"}) {
    wchar_t path[MAX_PATH] = {};
    if (GetEnvironmentVariableW(variable, path, MAX_PATH) == 0) continue;
    EXPECT_NE(std::find(folders.begin(), folders.end(), std::wstring(path)), folders.end()) << variable;
  }

  for (const auto& folder : folders) {
    // The forms checked are upper case, a doubled trailing separator with slashes instead of
    // backslashes, and a single trailing backslash, and the guard must refuse each one.
    std::wstring shouted = folder;
    for (auto& c : shouted) c = static_cast<wchar_t>(towupper(c));
    std::wstring slashed = folder + L"\\\\";
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    for (const auto& spelling : {folder, shouted, slashed, folder + L"\\"}) {
      EXPECT_NE(DeleteRefusalOnThisSystem(spelling), L"") << spelling;
    }
    // Every parent holds it.
    for (std::size_t cut = folder.rfind(L'\\'); cut != std::wstring::npos && cut > 2;
         cut = folder.rfind(L'\\', cut - 1)) {
      // Each pass cuts at the backslash before the last one, and cut > 2 stops before the drive
      // part. For C:\Windows\System32 the cut at 10 checks C:\Windows, and the next cut at 2 ends
      // the loop.
      EXPECT_NE(DeleteRefusalOnThisSystem(folder.substr(0, cut)), L"") << folder.substr(0, cut);
    }
  }
}

TEST(DeleteRefusalOnThisSystem, JudgesAShortNameByItsLongForm) {
  wchar_t programFiles[MAX_PATH] = {};
  // Flag 0 is SHGFP_TYPE_CURRENT.
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programFiles)));
  wchar_t shortName[MAX_PATH] = {};
  const DWORD length = GetShortPathNameW(programFiles, shortName, MAX_PATH);
  // The test skips where short names are turned off or the folder's name is already short.
  if (length == 0 || std::wstring(shortName) == programFiles) {
    GTEST_SKIP() << "no short name for the Program Files folder";
  }
  // The short form of Program Files must be refused just like its long form.
  EXPECT_NE(DeleteRefusalOnThisSystem(shortName), L"") << shortName;
}

TEST(DeleteRefusalOnThisSystem, LetsShortcutsAndGroupsInsideTheDesktopAndProgramsGo) {
  wchar_t desktop[MAX_PATH] = {};
  wchar_t programs[MAX_PATH] = {};
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop)));
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PROGRAMS, nullptr, 0, programs)));
  // A shortcut and group folders inside the desktop and Programs may go, so guarding a folder does
  // not guard what is in it.
  EXPECT_EQ(DeleteRefusalOnThisSystem(std::wstring(desktop) + L"\\數學電子書.lnk"), L"");
  EXPECT_EQ(DeleteRefusalOnThisSystem(std::wstring(desktop) + L"\\Math"), L"");
  EXPECT_EQ(DeleteRefusalOnThisSystem(std::wstring(programs) + L"\\Math"), L"");
}

}  // namespace
