/*
 * Runs whole installations through the InstallRunTest fixture against a workspace folder. It
 * checks the files left behind, the exact log lines, and what the fake window recorded. Each test
 * makes its input files, then runs a JSON description whose [app_path] points into the workspace.
 * It compares the log with lines built by the helpers below. The window's events show hide and
 * show around every run, plus a warn when a failure was logged or the log could not be written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/InstallRunFixture.h"
#include "package/Description.h"
#include "base/QarnError.h"
#include "base/Utf.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"

namespace {

using Lines = std::vector<std::wstring>;
using Events = std::vector<std::wstring>;

// These build the expected log lines for a successful copy, a failed copy, and a skipped copy.
// Their text must match the run's wording character for character.
std::wstring Copied(const std::wstring& source, const std::wstring& destination) {
  return L"複製 \"" + source + L"\" 到 \"" + destination + L"\" 成功";
}
std::wstring NotCopied(const std::wstring& source, const std::wstring& destination) {
  return L"複製 \"" + source + L"\" 到 \"" + destination + L"\" 失敗";
}
// Used when either path is empty or absent, or when the source file does not exist; the empty side
// appears as "".
std::wstring Missing(const std::wstring& source, const std::wstring& destination) {
  return L"檔案 \"" + source + L"\" 或 \"" + destination + L"\" 是空值或是不存在";
}

// Backslashes in a JSON string would be escapes; the expansion turns slashes back.
std::wstring WithSlashes(std::wstring path) {
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return path;
}

bool Contains(const std::wstring& text, const std::wstring& part) {
  return text.find(part) != std::wstring::npos;
}

TEST_F(InstallRunTest, CopiesFilesOverwritingReadOnlyOnesAndLogsEveryEntry) {
  MakeFile(L"src\\a.txt", "new a");
  MakeFile(L"src\\b.txt", "new b");
  MakeFile(L"dest\\a.txt", "old a");
  // A read-only target must still be overwritten, and the copy clears its read-only flag.
  SetFileAttributesW(At(L"dest\\a.txt").c_str(), FILE_ATTRIBUTE_READONLY);

  // The bare "" entry is passed over with no log line. Entries with an empty or absent path each
  // get a Missing line that names the empty side.
  Run(LR"({"copy_files":[
    {"from_file":"[app_path]src/a.txt","to_file":"[app_path]dest/a.txt"},
    "",
    {"from_file":"[app_path]src/missing.txt","to_file":"[app_path]dest/missing.txt"},
    {"from_file":"[app_path]src/b.txt","to_file":"[app_path]dest/new/deeper/b.txt"},
    {"from_file":"","to_file":"[app_path]dest/c.txt"},
    {"from_file":"[app_path]src/b.txt"}]})");

  EXPECT_EQ(FileText(At(L"dest\\a.txt")), "new a");
  EXPECT_EQ(GetFileAttributesW(At(L"dest\\a.txt").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  // Missing parent folders of a target are created, two levels deep here.
  EXPECT_EQ(FileText(At(L"dest\\new\\deeper\\b.txt")), "new b");
  EXPECT_FALSE(Exists(At(L"dest\\missing.txt")));
  EXPECT_EQ(LogLines(), (Lines{
                            Copied(At(L"src\\a.txt"), At(L"dest\\a.txt")),
                            Missing(At(L"src\\missing.txt"), At(L"dest\\missing.txt")),
                            Copied(At(L"src\\b.txt"), At(L"dest\\new\\deeper\\b.txt")),
                            Missing(L"", At(L"dest\\c.txt")),
                            Missing(At(L"src\\b.txt"), L""),
                        }));
  // A listed file that did not get installed is an error the user is told of.
  EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
  ASSERT_EQ(window_->warnings.size(), 1u);
  EXPECT_TRUE(Contains(window_->warnings[0], LogPath())) << WideToUtf8(window_->warnings[0]);
}

TEST_F(InstallRunTest, AFailedFileCopyIsLoggedAndTheUserToldWhereTheLogIs) {
  MakeFile(L"src\\a.txt");
  MakeFile(L"src\\b.txt");
  // dest\\taken is a folder, so copying a file onto that name fails and is logged as not copied.
  MakeFile(L"dest\\taken\\inside.txt");

  Run(LR"({"copy_files":[
    {"from_file":"[app_path]src/a.txt","to_file":"[app_path]dest/taken"},
    {"from_file":"[app_path]src/b.txt","to_file":"[app_path]dest/b.txt"}]})");

  EXPECT_EQ(LogLines(), (Lines{NotCopied(At(L"src\\a.txt"), At(L"dest\\taken")),
                               Copied(At(L"src\\b.txt"), At(L"dest\\b.txt"))}));
  EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
  ASSERT_EQ(window_->warnings.size(), 1u);
  EXPECT_TRUE(Contains(window_->warnings[0], L"錯誤"));
  EXPECT_TRUE(Contains(window_->warnings[0], LogPath())) << WideToUtf8(window_->warnings[0]);
}

TEST_F(InstallRunTest, CopiesFolderTreesIntoTheirDestinationAndWritesNoLogWhenAllSucceed) {
  MakeFile(L"content\\book\\cover.txt", "cover");
  MakeFile(L"content\\book\\ch1\\p1.txt", "page one");

  // The "" entry, the empty to_folder and the empty from_folder are passed over without a log
  // line. A trailing slash on the target gives the same layout as none.
  Run(LR"({"copy_folders":[
    {"from_folder":"[app_path]content/book","to_folder":"[app_path]installed/app"},
    "",
    {"from_folder":"[app_path]content/book","to_folder":""},
    {"from_folder":"","to_folder":"[app_path]installed/empty-source"},
    {"from_folder":"[app_path]content/book","to_folder":"[app_path]installed/second/"}]})");

  EXPECT_EQ(FileText(At(L"installed\\app\\book\\cover.txt")), "cover");
  EXPECT_EQ(FileText(At(L"installed\\app\\book\\ch1\\p1.txt")), "page one");
  EXPECT_EQ(FileText(At(L"installed\\second\\book\\ch1\\p1.txt")), "page one");
  // The source folder itself is copied into the target, not just its contents, so cover.txt lies
  // under book.
  EXPECT_FALSE(Exists(At(L"installed\\app\\cover.txt")));
  EXPECT_FALSE(Exists(At(L"installed\\empty-source")));
  // When every copy succeeds, no log folder is made and the window gets no warn.
  EXPECT_FALSE(Exists(LogFolder()));
  EXPECT_EQ(window_->events, (Events{L"hide", L"show"}));
  // After every non-empty entry, copied or passed over.
  EXPECT_EQ(window_->messageRounds, 4);
}

TEST_F(InstallRunTest, AMissingSourceFolderCountsAsAFailedCopyAndTheUserIsTold) {
  MakeFile(L"content\\book\\cover.txt", "cover");

  // A file given as the source folder counts as missing, just like a folder that does not exist.
  Run(LR"({"copy_folders":[
    {"from_folder":"[app_path]content/none","to_folder":"[app_path]installed/none"},
    {"from_folder":"[app_path]content/book/cover.txt","to_folder":"[app_path]installed/file/"},
    {"from_folder":"[app_path]content/book","to_folder":"[app_path]installed/app"}]})");

  EXPECT_FALSE(Exists(At(L"installed\\none")));
  EXPECT_FALSE(Exists(At(L"installed\\file")));
  EXPECT_EQ(FileText(At(L"installed\\app\\book\\cover.txt")), "cover");
  const std::wstring missing = L"\"失敗：來源資料夾不存在";
  // The log shows each target with a trailing backslash added; for example installed\\none becomes
  // installed\\none\\.
  EXPECT_EQ(LogLines(),
            (Lines{L"複製目錄\"" + At(L"content\\none") + L"\" 到 \"" + At(L"installed\\none\\") + missing,
                   L"複製目錄\"" + At(L"content\\book\\cover.txt") + L"\" 到 \"" +
                       At(L"installed\\file\\") + missing}));
  EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
  ASSERT_EQ(window_->warnings.size(), 1u);
  EXPECT_TRUE(Contains(window_->warnings[0], LogPath())) << WideToUtf8(window_->warnings[0]);
  // Three non-empty entries give three message rounds, whether or not they were copied.
  EXPECT_EQ(window_->messageRounds, 3);
}

TEST_F(InstallRunTest, AFailedFolderCopyLogsTheFailureTextAndTheUserIsTold) {
  MakeFile(L"content\\book\\cover.txt");
  // Too long for the shell's path list, so the copy fails the same way
  // everywhere. The log shows it with the backslash the run adds.
  std::wstring deep;
  while (deep.size() < MAX_PATH) deep += L"abcdefghij\\";

  Run(LR"({"copy_folders":[
    {"from_folder":"[app_path]content/book","to_folder":"[app_path])" +
      WithSlashes(deep.substr(0, deep.size() - 1)) +
      LR"("},
    {"from_folder":"[app_path]content/book","to_folder":"[app_path]installed"}]})");

  // The expected text is whatever the file operation last reported, read after the run, so the
  // test needn't know the shell's wording.
  const std::wstring failure = GetFileOpLastError();
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(LogLines(), (Lines{L"複製目錄\"" + At(L"content\\book") + L"\" 到 \"" + At(deep) +
                               L"\"失敗：" + failure}));
  // The run goes on after the failed copy, and the second entry is installed.
  EXPECT_TRUE(Exists(At(L"installed\\book\\cover.txt")));
  EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
  ASSERT_EQ(window_->warnings.size(), 1u);
  EXPECT_TRUE(Contains(window_->warnings[0], LogPath()));
}

TEST_F(InstallRunTest, DeletesFoldersButNeverAWildcardPath) {
  MakeFile(L"old\\x.txt");
  MakeFile(L"old\\sub\\y.txt");
  MakeFile(L"keep\\y.txt");

  // The empty entry, the empty path and the entry without del_folder are passed over. The wildcard
  // entry is not carried out, so keep survives.
  Run(LR"({"del_folders":[
    "",
    {"del_folder":""},
    {"other":"[app_path]keep"},
    {"del_folder":"[app_path]keep/*"},
    {"del_folder":"[app_path]old"}]})");

  EXPECT_FALSE(Exists(At(L"old")));
  EXPECT_TRUE(Exists(At(L"keep\\y.txt")));
  EXPECT_FALSE(Exists(LogFolder()));
  // Only the deletion of old counts a message round; the skipped and wildcard entries add none.
  EXPECT_EQ(window_->messageRounds, 1);
  EXPECT_EQ(window_->events, (Events{L"hide", L"show"}));
}

TEST_F(InstallRunTest, ARefusedDeletionIsLoggedAndTheRunGoesOn) {
  MakeFile(L"old\\x.txt");
  MakeFile(L"older\\y.txt");

  // old/../old reaches old through a parent step. That deletion is refused and logged, and the
  // next entry still runs.
  Run(LR"({"del_folders":[
    {"del_folder":"[app_path]old/../old"},
    {"del_folder":"[app_path]older"}]})");

  EXPECT_TRUE(Exists(At(L"old\\x.txt")));
  EXPECT_FALSE(Exists(At(L"older")));
  const Lines lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Contains(lines[0], L"拒絕刪除")) << WideToUtf8(lines[0]);
  EXPECT_TRUE(Contains(lines[0], At(L"old\\..\\old"))) << WideToUtf8(lines[0]);
  EXPECT_EQ(window_->messageRounds, 2);
  // A refused deletion is logged but brings no warn, unlike a failed copy.
  EXPECT_EQ(window_->events, (Events{L"hide", L"show"}));
}

TEST_F(InstallRunTest, CreatesShortcutsInTheirGroupsBuildingNestedGroupsPieceByPiece) {
  MakeFile(L"app\\Run.exe");
  MakeFile(L"app\\Tool.exe");
  const std::wstring desktop = DesktopFolder();
  const std::wstring programs = ProgramsFolder();
  ASSERT_FALSE(desktop.empty());
  ASSERT_FALSE(programs.empty());

  // An empty trg or empty shortcut_name makes no link. [folder].lnk lands directly on the desktop,
  // and a name with slashes builds its group one folder at a time.
  Run(LR"({
    "desktop_sc":[
      "",
      {"trg":"[app_path]app/Run.exe","shortcut_name":"[folder].lnk"},
      {"trg":"[app_path]app/Run.exe","params":"-x 1","shortcut_name":"[folder]-Tools/Sub/Run.lnk"},
      {"trg":"","shortcut_name":"[folder]-NoTarget.lnk"},
      {"trg":"[app_path]app/Run.exe","shortcut_name":""}],
    "startmenu_sc":[
      "",
      {"trg":"[app_path]app/Tool.exe","params":"","shortcut_name":"Tool.lnk"},
      {"trg":"[app_path]app/Tool.exe","shortcut_name":"[folder]-Tools/Sub/Run.lnk"}]})");

  EXPECT_TRUE(Exists(desktop + L"\\" + folder_ + L".lnk"));
  const std::wstring nested = desktop + L"\\" + folder_ + L"-Tools\\Sub\\Run.lnk";
  ASSERT_TRUE(Exists(nested));
  const ShortcutFields fields = ReadShortcut(nested);
  EXPECT_EQ(fields.target, At(L"app\\Run.exe"));
  // The working directory is the target's folder with a trailing backslash.
  EXPECT_EQ(fields.workingDirectory, At(L"app\\"));
  EXPECT_EQ(fields.arguments, L"-x 1");
  EXPECT_FALSE(Exists(desktop + L"\\" + folder_ + L"-NoTarget.lnk"));

  // A plain name goes into the package's group; a name with its own group
  // goes there instead.
  EXPECT_TRUE(Exists(programs + L"\\" + folder_ + L"\\Tool.lnk"));
  EXPECT_EQ(ReadShortcut(programs + L"\\" + folder_ + L"\\Tool.lnk").target, At(L"app\\Tool.exe"));
  EXPECT_TRUE(Exists(programs + L"\\" + folder_ + L"-Tools\\Sub\\Run.lnk"));
  // A name that carries its own group goes beside the package's group, not inside it.
  EXPECT_FALSE(Exists(programs + L"\\" + folder_ + L"\\" + folder_ + L"-Tools"));

  EXPECT_FALSE(Exists(LogFolder()));
  EXPECT_EQ(window_->events, (Events{L"hide", L"show"}));
}

TEST_F(InstallRunTest, AnEntryThatIsNoObjectEndsTheRunAndTheLogIsStillWritten) {
  MakeFile(L"src\\a.txt");
  MakeFile(L"content\\book\\cover.txt");
  MakeFile(L"old\\x.txt");
  MakeFile(L"app\\Run.exe");

  // The non-object entry stops everything after it, both the later copy_files entry and every
  // later section.
  Run(LR"({
    "copy_files":[
      {"from_file":"[app_path]src/a.txt","to_file":"[app_path]dest/a.txt"},
      "not an object",
      {"from_file":"[app_path]src/a.txt","to_file":"[app_path]dest/second.txt"}],
    "copy_folders":[{"from_folder":"[app_path]content/book","to_folder":"[app_path]installed"}],
    "del_folders":[{"del_folder":"[app_path]old"}],
    "desktop_sc":[{"trg":"[app_path]app/Run.exe","shortcut_name":"[folder].lnk"}],
    "startmenu_sc":[{"trg":"[app_path]app/Run.exe","shortcut_name":"Run.lnk"}]})");

  EXPECT_EQ(LogLines(), (Lines{Copied(At(L"src\\a.txt"), At(L"dest\\a.txt")),
                               L"Error(3): " + NotAnObjectMessage(L"not an object")}));
  EXPECT_FALSE(Exists(At(L"dest\\second.txt")));
  EXPECT_FALSE(Exists(At(L"installed")));
  EXPECT_TRUE(Exists(At(L"old\\x.txt")));
  EXPECT_FALSE(Exists(DesktopFolder() + L"\\" + folder_ + L".lnk"));
  EXPECT_FALSE(Exists(ProgramsFolder() + L"\\" + folder_));
  // The stopped run records no message rounds, even for the copy that succeeded before the stop.
  EXPECT_EQ(window_->messageRounds, 0);
  EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
  ASSERT_EQ(window_->warnings.size(), 1u);
  EXPECT_TRUE(Contains(window_->warnings[0], LogPath()));
}

// Reads the message ForceDirectories raises for an empty path, so the expected line uses the real
// wording. If nothing is thrown, the returned text makes the comparison fail visibly.
std::wstring ForceDirectoriesEmptyPathMessage() {
  try {
    ForceDirectories(L"");
  } catch (const QarnError& error) {
    return error.Message();
  }
  return L"(ForceDirectories accepted an empty path)";
}

TEST_F(InstallRunTest, TheErrorLineNamesTheStepWhereTheRunStoppedAndTheErrorsOwnMessage) {
  struct Case {
    const wchar_t* description;
    std::wstring line;
  };
  const std::wstring notObject = NotAnObjectMessage(L"text");
  // The number after Error follows the place the run stopped. A bare to_file with no folder gives
  // 4, and a non-object in copy_folders, del_folders, desktop_sc or startmenu_sc gives 6, 9, 12 or
  // 13. A bad character in a desktop shortcut name gives 12 with its own message.
  const Case cases[] = {
      {LR"({"copy_files":[{"from_file":"[app_path]src/a.txt","to_file":"bare.txt"}]})",
       L"Error(4): " + ForceDirectoriesEmptyPathMessage()},
      {LR"({"copy_folders":["text"]})", L"Error(6): " + notObject},
      {LR"({"del_folders":["text"]})", L"Error(9): " + notObject},
      {LR"({"desktop_sc":["text"]})", L"Error(12): " + notObject},
      {LR"({"startmenu_sc":["text"]})", L"Error(13): " + notObject},
      {LR"({"desktop_sc":[{"trg":"[app_path]src/a.txt","shortcut_name":"a|b.lnk"}]})",
       L"Error(12): Invalid characters in path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.description));
    // Each case starts from a fresh fixture by tearing down and setting up again.
    TearDown();
    SetUp();
    MakeFile(L"src\\a.txt");
    Run(c.description);
    EXPECT_EQ(LogLines(), Lines{c.line});
    EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
  }
}

// Wine's own function: the Unix path behind a Windows path.
std::wstring UnixPathOf(const std::wstring& windowsPath) {
  using UnixFileName = char*(CDECL*)(const wchar_t*);
  // wine_get_unix_file_name is looked up at run time, so outside Wine the lookup yields null and
  // an empty path comes back. The returned buffer is freed from the process heap after conversion.
  const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixFileName) return L"";
  char* path = unixFileName(windowsPath.c_str());
  if (!path) return L"";
  std::wstring result = Utf8ToWide(path);
  HeapFree(GetProcessHeap(), 0, path);
  return result;
}

TEST_F(InstallRunTest, InstallingToAnotherDriveKeepsTheLogOnDriveC) {
  // Wine maps Z: to the Unix root, so the workspace is reachable on Z: too.
  const std::wstring unixWorkspace = UnixPathOf(workspace_);
  // Skips unless running under Wine with a Z: drive.
  if (unixWorkspace.empty() || GetDriveTypeW(L"Z:\\") == DRIVE_NO_ROOT_DIR) {
    GTEST_SKIP() << "needs Wine's Z: drive";
  }
  MakeFile(L"src\\a.txt", "on z");
  // Z: followed by the Unix path, with slashes turned into backslashes, is the workspace as seen
  // on Z:.
  std::wstring onZ = L"Z:" + unixWorkspace;
  std::replace(onZ.begin(), onZ.end(), L'/', L'\\');

  // The run is given Z:. The expected lines show [driver] followed by the Unix path landing on Z:,
  // and [CD]/x.txt expanding to C:\\x.txt.
  Run(LR"({"copy_files":[
    {"from_file":"[app_path]src/a.txt","to_file":"[driver])" +
          unixWorkspace +
          LR"(/dest/a.txt"},
    {"from_file":"[driver])" +
          unixWorkspace + LR"(/src/none.txt","to_file":"[CD]/x.txt"}]})",
      L"Z:");

  EXPECT_EQ(FileText(At(L"dest\\a.txt")), "on z");
  EXPECT_EQ(LogLines(), (Lines{Copied(At(L"src\\a.txt"), onZ + L"\\dest\\a.txt"),
                               Missing(onZ + L"\\src\\none.txt", L"C:\\x.txt")}));
  EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
}

TEST_F(InstallRunTest, ALogThatCannotBeWrittenIsReportedAndTheRunStillReturns) {
  struct Case {
    const wchar_t* description;
    bool failedCopy;
  };
  // failedCopy says whether the run itself met a failure. The cases are a successful copy of
  // blocker, a missing source, and a non-object entry.
  const Case cases[] = {
      {LR"({"copy_files":[{"from_file":"[app_path]blocker","to_file":"[app_path]x.txt"}]})",
       false},
      {LR"({"copy_files":[{"from_file":"[app_path]none.txt","to_file":"[app_path]x.txt"}]})",
       true},
      {LR"({"copy_files":["text"]})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.description));
    TearDown();
    SetUp();
    MakeFile(L"blocker");
    // A file where the log folder should be.
    ASSERT_TRUE(CopyFileW(At(L"blocker").c_str(), LogFolder().c_str(), FALSE));
    Run(c.description);
    EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
    ASSERT_EQ(window_->warnings.size(), 1u);
    const std::wstring& warning = window_->warnings[0];
    EXPECT_TRUE(Contains(warning, L"無法寫入")) << WideToUtf8(warning);
    EXPECT_TRUE(Contains(warning, LogFolder() + L"\\")) << WideToUtf8(warning);
    // Even the successful copy leaves a line to write, so that run also warns the log could not be
    // written, but without mentioning errors.
    EXPECT_EQ(Contains(warning, L"錯誤"), c.failedCopy) << WideToUtf8(warning);
  }
}

TEST_F(InstallRunTest, AFolderNameNoPathMayHoldIsReportedAsAnUnwritableLog) {
  ASSERT_TRUE(ParseJson(info_, LR"({"copy_files":["text"]})"));
  info_.folder = folder_ + L"|x";
  // The window is made again after the folder is changed, with the workspace as app path and C: as
  // drive.
  window_ = std::make_unique<FakeInstallWindow>(info_, workspace_ + L"\\", L"C:");
  RunInstallationFor(info_, *window_);

  EXPECT_EQ(window_->events, (Events{L"hide", L"show", L"warn"}));
  ASSERT_EQ(window_->warnings.size(), 1u);
  EXPECT_TRUE(Contains(window_->warnings[0], L"C:\\" + folder_ + L"|x\\"));
}

}  // namespace
