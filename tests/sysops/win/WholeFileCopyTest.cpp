// One file copied so that its destination is only ever the old file or the
// whole new one, and the checks around it that must leave a file as it was.
#include <gtest/gtest.h>

#include <set>

#include "support/WineSupport.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "base/win/Unique.h"

namespace {

// Files and folders are listed alike by name, so a test can show that nothing temporary is left
// beside the destination.
std::set<std::wstring> NamesIn(const std::wstring& folder) {
  std::set<std::wstring> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder))) {
    names.insert(entry.path().filename().wstring());
  }
  return names;
}

// Open with no sharing at all, as another program may hold a file.
UniqueFileHandle HoldExclusively(const std::wstring& path) {
  // Share mode 0 makes any other open of the file fail, for reading or writing, for as long as the
  // handle lives.
  return UniqueFileHandle(
      CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

class WholeFileCopy : public ::testing::Test {
 protected:
  // The destination folder exists but file.txt does not, so each test starts with no old
  // destination.
  void SetUp() override {
    WriteTextFile(scratch / L"disc\\new.txt", "new content");
    std::filesystem::create_directories(std::filesystem::path(destFolder));
  }

  ScratchFolder scratch;
  // These paths are built after scratch in member order, so they sit inside its folder.
  const std::wstring source = scratch / L"disc\\new.txt";
  const std::wstring destFolder = scratch / L"dest";
  const std::wstring destination = scratch / L"dest\\file.txt";
};

TEST_F(WholeFileCopy, MakesANewFileAndLeavesNothingElse) {
  // file.txt is the only name left afterwards, so no temporary copy remains beside it.
  EXPECT_TRUE(CopyFileWhole(source, destination));
  EXPECT_EQ(ReadWholeFile(destination), "new content");
  EXPECT_EQ(NamesIn(destFolder), std::set<std::wstring>{L"file.txt"});
}

// Every file on a disc is read-only: the copy installed from it is not, and
// keeps the source's other attributes.
TEST_F(WholeFileCopy, TheCopyOfAReadOnlySourceIsNotReadOnly) {
  // Each pass deletes the copy and resets the source, so the next pass starts with no destination.
  for (const DWORD attributes : {DWORD{FILE_ATTRIBUTE_READONLY}, DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN}}) {
    SCOPED_TRACE(attributes);
    ASSERT_TRUE(SetFileAttributesW(source.c_str(), attributes));
    EXPECT_TRUE(CopyFileWhole(source, destination));
    EXPECT_EQ(ReadWholeFile(destination), "new content");
    const DWORD copied = GetFileAttributesW(destination.c_str());
    // Read-only is dropped while other attributes such as hidden carry over.
    EXPECT_EQ(copied & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(copied & FILE_ATTRIBUTE_HIDDEN, attributes & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(DeleteFileW(destination.c_str()));
    SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(WholeFileCopy, ReplacesAnOldFileReadOnlyOrNot) {
  for (const DWORD attributes : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_READONLY},
                                 DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN}}) {
    SCOPED_TRACE(attributes);
    // The old text is longer than the new, so any part of it left behind would show.
    WriteTextFile(destination, "old content, longer than the new one");
    ASSERT_TRUE(SetFileAttributesW(destination.c_str(), attributes));
    EXPECT_TRUE(CopyFileWhole(source, destination));
    EXPECT_EQ(ReadWholeFile(destination), "new content");
    EXPECT_EQ(NamesIn(destFolder), std::set<std::wstring>{L"file.txt"});
    // Resetting the attributes lets the next pass overwrite the file with WriteTextFile.
    SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(WholeFileCopy, AnOldFileThatCannotBeReplacedStaysAsItWasWithNoCopyBesideIt) {
  WriteTextFile(destination, "old content");
  ASSERT_TRUE(SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_READONLY));
  // A source from a disc is read-only, and so is its copy until it is in place.
  ASSERT_TRUE(SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_READONLY));
  {
    const UniqueFileHandle held = HoldExclusively(destination);
    ASSERT_TRUE(held);
    // The held handle keeps the old file from being replaced, so the call fails, and the folder
    // check below shows the read-only temporary copy went too.
    EXPECT_FALSE(CopyFileWhole(source, destination));
  }
  EXPECT_EQ(ReadWholeFile(destination), "old content");
  // The old file's attributes stay as they were, read-only included.
  EXPECT_EQ(GetFileAttributesW(destination.c_str()) & FILE_ATTRIBUTE_READONLY,
            DWORD{FILE_ATTRIBUTE_READONLY});
  EXPECT_EQ(NamesIn(destFolder), std::set<std::wstring>{L"file.txt"});
  SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_NORMAL);
  SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WholeFileCopy, ASourceThatCannotBeReadLeavesNoFileAndAnOldOneAsItWas) {
  // A missing source leaves the destination folder empty, with neither a temporary file nor a
  // destination.
  EXPECT_FALSE(CopyFileWhole(scratch / L"disc\\missing.txt", destination));
  EXPECT_TRUE(NamesIn(destFolder).empty());

  WriteTextFile(destination, "old content");
  {
    // A source held with no sharing cannot be opened for reading, and the old destination must
    // come through the failure untouched.
    const UniqueFileHandle held = HoldExclusively(source);
    ASSERT_TRUE(held);
    EXPECT_FALSE(CopyFileWhole(source, destination));
  }
  EXPECT_EQ(ReadWholeFile(destination), "old content");
  EXPECT_EQ(NamesIn(destFolder), std::set<std::wstring>{L"file.txt"});
}

TEST_F(WholeFileCopy, FilesAlreadyUnderTheTemporaryNamesAreNeverTouched) {
  // A file and a folder already hold the first two temporary names, so the copy must choose
  // another name, leave these alone and still succeed.
  WriteTextFile(destFolder + L"\\~qarn1.tmp", "the user's");
  std::filesystem::create_directories(std::filesystem::path(destFolder + L"\\~qarn2.tmp"));
  EXPECT_TRUE(CopyFileWhole(source, destination));
  EXPECT_EQ(ReadWholeFile(destination), "new content");
  EXPECT_EQ(ReadWholeFile(destFolder + L"\\~qarn1.tmp"), "the user's");
  EXPECT_TRUE(DirectoryExists(destFolder + L"\\~qarn2.tmp"));
  EXPECT_EQ(NamesIn(destFolder), (std::set<std::wstring>{L"file.txt", L"~qarn1.tmp", L"~qarn2.tmp"}));
}

TEST_F(WholeFileCopy, AFolderInTheDestinationsPlaceStaysAndNothingIsCopied) {
  // A folder sits at the destination's name with a file inside, so it is not empty.
  WriteTextFile(destination + L"\\inside.txt", "kept");
  EXPECT_FALSE(CopyFileWhole(source, destination));
  EXPECT_EQ(ReadWholeFile(destination + L"\\inside.txt"), "kept");
  EXPECT_EQ(NamesIn(destFolder), std::set<std::wstring>{L"file.txt"});
}

TEST(IsFileInUse, OnlyAFileFreeForExclusiveWritingIsNotInUseAndAskingChangesNothing) {
  ScratchFolder scratch;
  const std::wstring file = scratch / L"program.exe";
  WriteTextFile(file, "MZ program");
  // A file no one holds and that is not read-only is free.
  EXPECT_FALSE(IsFileInUse(file));
  {
    // Even a reader that lets others read and write keeps it from us.
    const UniqueFileHandle reader(CreateFileW(file.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(IsFileInUse(file));
  }
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  // Read-only forbids writing, so the file counts as in use even though no one holds it.
  EXPECT_TRUE(IsFileInUse(file));
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(IsFileInUse(file));
  // Asking left the content as it was.
  EXPECT_EQ(ReadWholeFile(file), "MZ program");
  // A missing file counts as in use because it cannot be opened for writing.
  EXPECT_TRUE(IsFileInUse(scratch / L"missing.exe"));
}

TEST(RemoveEmptyFolder, OnlyAnEmptyFolderTheGuardLetsGoIsRemoved) {
  ScratchFolder scratch;
  std::filesystem::create_directories(std::filesystem::path(scratch / L"group\\empty"));
  WriteTextFile(scratch / L"kept\\note.txt", "the user's");
  std::filesystem::create_directories(std::filesystem::path(scratch / L"kept\\inner"));
  std::filesystem::create_directories(std::filesystem::path(scratch / L"holds\\folder"));
  WriteTextFile(scratch / L"file.txt", "x");

  // Only an empty folder is removed.
  EXPECT_TRUE(RemoveEmptyFolder(scratch / L"group\\empty"));
  EXPECT_FALSE(DirectoryExists(scratch / L"group\\empty"));
  EXPECT_FALSE(RemoveEmptyFolder(scratch / L"kept"));
  EXPECT_EQ(ReadWholeFile(scratch / L"kept\\note.txt"), "the user's");
  EXPECT_FALSE(RemoveEmptyFolder(scratch / L"holds"));  // an empty folder is something too
  EXPECT_TRUE(DirectoryExists(scratch / L"holds\\folder"));
  // A file is not a folder and stays.
  EXPECT_FALSE(RemoveEmptyFolder(scratch / L"file.txt"));
  EXPECT_TRUE(FileExists(scratch / L"file.txt"));
  EXPECT_FALSE(RemoveEmptyFolder(scratch / L"missing"));
  // Refused by the delete guard whether empty or not.
  EXPECT_FALSE(RemoveEmptyFolder(scratch / L"group\\..\\group"));
  EXPECT_TRUE(DirectoryExists(scratch / L"group"));
  // A relative path is refused as well, whatever folder it would resolve to.
  EXPECT_FALSE(RemoveEmptyFolder(L"group"));
}

}  // namespace
