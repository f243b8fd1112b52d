/*
 * Checks the file system helpers on a scratch folder: existence tests that tell files from
 * folders, making folders with all their parents and the ways that fails, and reading a program's
 * product version resource.
 */
#include <gtest/gtest.h>

#include "support/WineSupport.h"
#include "base/QarnError.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"

namespace {

TEST(FileSystem, FilesAndFoldersAreToldApart) {
  ScratchFolder scratch;
  WriteTextFile(scratch / L"a.txt", "x");
  EXPECT_TRUE(FileExists(scratch / L"a.txt"));
  EXPECT_FALSE(DirectoryExists(scratch / L"a.txt"));
  EXPECT_TRUE(DirectoryExists(scratch.Path()));
  EXPECT_FALSE(FileExists(scratch.Path()));
  EXPECT_FALSE(FileExists(scratch / L"missing"));
  EXPECT_FALSE(DirectoryExists(scratch / L"missing"));
  EXPECT_FALSE(FileExists(L""));
  // A bare drive letter with colon counts as an existing folder.
  EXPECT_TRUE(DirectoryExists(L"C:"));
}

TEST(ForceDirectories, MakesEveryMissingParent) {
  ScratchFolder scratch;
  EXPECT_TRUE(ForceDirectories(scratch / L"a\\b\\c\\"));
  EXPECT_TRUE(DirectoryExists(scratch / L"a\\b\\c"));
  EXPECT_TRUE(ForceDirectories(scratch / L"a\\b"));  // already there

  WriteTextFile(scratch / L"file", "x");
  // A file in the path blocks any folder beneath it and gives false, not an exception; only the
  // empty path throws QarnError.
  EXPECT_FALSE(ForceDirectories(scratch / L"file\\sub"));
  EXPECT_THROW(ForceDirectories(L""), QarnError);
}

TEST(GetProductVersion, ReadsTheProgramsOwnVersionResource) {
  EXPECT_EQ(GetProductVersion(WinePathOfBuildFile(QARN_SETUP_EXE)), L"1.0.4.0");
}

TEST(GetProductVersion, EmptyWithoutAFileOrAVersionResource) {
  ScratchFolder scratch;
  // The text starts with MZ but has no version resource, so a file that only looks like a program
  // gives empty text.
  WriteTextFile(scratch / L"plain.exe", "MZ not really a program");
  EXPECT_EQ(GetProductVersion(scratch / L"plain.exe"), L"");
  EXPECT_EQ(GetProductVersion(scratch / L"missing.exe"), L"");
  EXPECT_EQ(GetProductVersion(L""), L"");
}

}  // namespace
