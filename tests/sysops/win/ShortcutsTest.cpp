/*
 * Tests GetSpecialFolderPath against the shell's own answers, and tests CreateShellLink by reading
 * each saved shortcut back. ReadLink loads the file through the shell's link object and also reads
 * a flag straight from the file header, since an empty arguments text cannot show whether an
 * arguments field was written. CreateShellLinkTest gives each test a target program file in the
 * scratch folder and uses that file's folder as the working directory.
 */
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "support/WineSupport.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"
#include "base/win/Unique.h"

namespace {

std::wstring ShellFolderPath(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // An empty text on failure lets the comparisons treat a folder the shell cannot give as empty.
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return L"";
  return path;
}

bool EndsWith(const std::wstring& text, const std::wstring& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(GetSpecialFolderPath, TheUsersDesktopAndProgramsFolders) {
  const std::wstring desktop = GetSpecialFolderPath(nullptr, CSIDL_DESKTOPDIRECTORY);
  EXPECT_EQ(desktop, ShellFolderPath(CSIDL_DESKTOPDIRECTORY));
  EXPECT_TRUE(EndsWith(desktop, L"\\Desktop")) << desktop;

  const std::wstring programs = GetSpecialFolderPath(nullptr, CSIDL_PROGRAMS);
  EXPECT_EQ(programs, ShellFolderPath(CSIDL_PROGRAMS));
  EXPECT_TRUE(EndsWith(programs, L"\\Start Menu\\Programs")) << programs;
}

TEST(GetSpecialFolderPath, EmptyForAFolderWithoutAFileSystemPath) {
  // Neither request has a file system path, so each gives empty text.
  EXPECT_EQ(GetSpecialFolderPath(nullptr, CSIDL_DRIVES), L"");
  EXPECT_EQ(GetSpecialFolderPath(nullptr, 0xFF), L"");
}

// What a saved shortcut holds, read back through the shell's own object.
struct SavedLink {
  // This stays false when the shell object cannot be made or the file cannot be loaded, and the
  // other fields then keep their starting values.
  bool loaded = false;
  std::wstring target, workingDirectory, arguments, iconFile;
  // -1 marks an icon index that was never read.
  int iconIndex = -1;
  bool hasArgumentsFlag = false;
};

SavedLink ReadLink(const std::wstring& linkFile) {
  SavedLink saved;
  // COM has to be initialized before CoCreateInstance, and this keeps it initialized for the rest
  // of the call.
  const UniqueComInit com = InitializeCom();
  ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.put_void()))) {
    return saved;
  }
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void())) ||
      FAILED(file->Load(linkFile.c_str(), STGM_READ))) {
    return saved;
  }
  saved.loaded = true;
  wchar_t text[MAX_PATH] = {};
  // SLGP_RAWPATH gives the path as stored, without expanding environment strings.
  link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
  saved.target = text;
  // The buffer is cleared between reads so a getter that writes nothing leaves empty text, not the
  // previous field.
  text[0] = 0;
  link->GetWorkingDirectory(text, MAX_PATH);
  saved.workingDirectory = text;
  text[0] = 0;
  link->GetArguments(text, MAX_PATH);
  saved.arguments = text;
  text[0] = 0;
  link->GetIconLocation(text, MAX_PATH, &saved.iconIndex);
  saved.iconFile = text;
  // The header's link flags say whether an arguments field was written at
  // all (HasArguments, 0x20), which an empty text read back cannot tell.
  const std::string bytes = ReadWholeFile(linkFile);
  // At least 0x18 bytes must be present before byte 0x14 is read.
  if (bytes.size() >= 0x18) {
    const unsigned flags = static_cast<unsigned char>(bytes[0x14]);
    saved.hasArgumentsFlag = (flags & 0x20) != 0;
  }
  return saved;
}

class CreateShellLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTextFile(target, "MZ");
  }
  ScratchFolder scratch;
  // Members are initialized in declaration order, so target is built after scratch exists and
  // folder after target.
  const std::wstring target = scratch / L"Books\\Math\\ebook.exe";
  const std::wstring folder = ExtractFilePath(target);
};

TEST_F(CreateShellLinkTest, WritesTargetWorkingFolderAndFirstIconWithoutArguments) {
  const std::wstring linkFile = scratch / L"數學.lnk";
  // An empty arguments text must leave no arguments field at all, which the header flag checks
  // below.
  EXPECT_EQ(CreateShellLink(target, folder, linkFile, L""), 0);

  const SavedLink saved = ReadLink(linkFile);
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.target, target);
  EXPECT_EQ(saved.workingDirectory, folder);
  EXPECT_EQ(saved.iconFile, target);
  // The icon is the target's first icon.
  EXPECT_EQ(saved.iconIndex, 0);
  EXPECT_EQ(saved.arguments, L"");
  EXPECT_FALSE(saved.hasArgumentsFlag);
}

TEST_F(CreateShellLinkTest, ASingleBlankIsWrittenAsArguments) {
  const std::wstring linkFile = scratch / L"blank.lnk";
  // A single blank is not treated as empty: the field is written and reads back as the blank.
  CreateShellLink(target, folder, linkFile, L" ");
  const SavedLink saved = ReadLink(linkFile);
  ASSERT_TRUE(saved.loaded);
  EXPECT_TRUE(saved.hasArgumentsFlag);
  EXPECT_EQ(saved.arguments, L" ");

  // Writing to the same link file again replaces the earlier arguments.
  CreateShellLink(target, folder, linkFile, L"/book 3");
  EXPECT_EQ(ReadLink(linkFile).arguments, L"/book 3");
}

TEST_F(CreateShellLinkTest, ReplacesAnExistingFile) {
  const std::wstring linkFile = scratch / L"old.lnk";
  // The existing file is junk, so it is overwritten and not loaded.
  WriteTextFile(linkFile, "not a shortcut at all");
  CreateShellLink(target, folder, linkFile, L"");
  const SavedLink saved = ReadLink(linkFile);
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.target, target);
}

TEST_F(CreateShellLinkTest, KeepsTheGivenNameWithoutAddingAnEnding) {
  // No .lnk ending is added to a name that has none.
  const std::wstring linkFile = scratch / L"NoEnding";
  CreateShellLink(target, folder, linkFile, L"");
  EXPECT_TRUE(FileExists(linkFile));
  EXPECT_FALSE(Exists(linkFile + L".lnk"));
  EXPECT_EQ(ReadLink(linkFile).target, target);
}

}  // namespace
