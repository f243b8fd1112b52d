// Descriptions whose paths would name a drive root, the Programs folder, a
// path relative to the current folder, or climb out through "..": the run
// passes over each such target and deletes nothing there.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/RemovalTestSupport.h"
#include "uninstall/RemovalRun.h"

namespace removal_test {
namespace {

// One scenario: a description whose expanded paths would land somewhere the run must not delete,
// and the files placed there that must survive. The text fields carry {T} marks that WithToken
// fills with a fresh token for each case.
struct DangerousCase {
  // Label handed to SCOPED_TRACE, so a failing expectation names its case.
  const char* what;
  const wchar_t* description;
  // Install folder given to RecordingWindow; the last case passes an empty string here.
  const wchar_t* removeArgument;
  // The special-folder lookups come back empty.
  bool lookupsFail;
  // Files that must outlive the run ({U} the scratch drive, {CWD} the current
  // folder, {DESKTOP}, {PROGRAMS}, {PROFILE} above the desktop, {STARTMENU}
  // above the Programs folder).
  std::vector<const wchar_t*> canaries;
};

// Each case puts its canaries where its dangerous path would resolve. For example, the empty
// folder turns [driver]/[folder] into the root of U: and the start-menu group into the Programs
// folder itself, so one canary sits in each.
const DangerousCase kCases[] = {
    {"an empty folder names the drive root and the Programs folder",
     LR"({"folder":"","startmenu_sc":[{"shortcut_name":"Run.lnk"}]})", L"U:\\{T}Book", false,
     {L"{U}\\{T}canary.txt", L"{PROGRAMS}\\{T}canary.txt"}},
    {"a start-menu name that begins with a backslash names the Programs folder",
     LR"({"folder":"{T}Book","startmenu_sc":[{"shortcut_name":"/Run.lnk"}]})", L"U:\\{T}Book",
     false, {L"{PROGRAMS}\\{T}canary.txt"}},
    {"dot segments climb out of the install drive, the desktop and the Start menu",
     LR"({"folder":"{T}Book/..","ebook_sc":"../{T}EBook",
         "copy_files":[{"to_file":"[driver]/{T}Data/../{T}canary.txt"}],
         "copy_folders":[{"from_folder":"[CD]/disc/..","to_folder":"[driver]/{T}Data"}],
         "desktop_sc":[{"shortcut_name":"../Run.lnk"}],
         "startmenu_sc":[{"shortcut_name":"../Run.lnk"}]})",
     L"U:\\{T}Book", false,
     {L"{U}\\{T}canary.txt", L"{U}\\{T}Data\\keep.txt", L"{PROFILE}\\{T}canary.txt",
      L"{PROFILE}\\{T}EBook.lnk", L"{STARTMENU}\\{T}canary.txt"}},
    {"failed special-folder lookups leave paths relative to the current folder",
     LR"({"folder":"{T}Group",
         "desktop_sc":[{"shortcut_name":"{T}Dir/Run.lnk"},{"shortcut_name":"{T}Plain.lnk"}],
         "startmenu_sc":[{"shortcut_name":"Run.lnk"}]})",
     L"U:\\{T}Book", true,
     {L"{CWD}\\{T}Dir\\Run.lnk", L"{CWD}\\{T}Plain.lnk", L"{CWD}\\{T}Group\\Run.lnk"}},
    {"a desktop name that begins with a backslash names the root of the current drive",
     LR"({"folder":"{T}Book","desktop_sc":[{"shortcut_name":"/{T}Plain.lnk"}]})",
     L"U:\\{T}Book", false, {L"{U}\\{T}Plain.lnk"}},
    {"an empty folder on the command line leaves the install folder relative",
     LR"({"folder":"{T}Book"})", L"", false, {L"{U}\\{T}Book\\{T}canary.txt"}},
};

// Replaces each occurrence of mark, scanning left to right. For example, "{U}\x{U}" with "U:"
// gives "U:\xU:".
std::wstring Replaced(std::wstring text, const std::wstring& mark, const std::wstring& value) {
  for (size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), value);
    // Searching again after the inserted value means a value that holds the mark is not expanded a
    // second time.
    at += value.size();
  }
  return text;
}

TEST(DangerousTarget, EachIsPassedOverAndTheRunGoesOn) {
  ExpectScratchDrive();
  const std::wstring desktop = DesktopFolder();
  const std::wstring programs = ProgramsFolder();
  // "../" from the desktop lands in its parent, the profile, and "../" from Programs lands in the
  // Start menu; canaries there catch a climb out.
  const std::filesystem::path profile = std::filesystem::path(desktop).parent_path();
  const std::filesystem::path startMenu = std::filesystem::path(programs).parent_path();

  for (const DangerousCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // A new token for each case keeps one case's leftovers from matching or clashing with the next
    // case's files.
    const std::wstring token = UniqueToken();
    // The current folder lies on the scratch drive, so any path left relative resolves inside U:.
    const std::wstring currentFolder = WithToken(L"U:\\{T}Cwd", token);
    MakeFolder(currentFolder);
    // This folder exists in every case; the dot-segment case keeps a canary in it and names it as
    // a copy_folders destination.
    MakeFolder(WithToken(L"U:\\{T}Data", token));
    std::vector<std::wstring> canaries;
    // {T} is filled first, then each place mark, and the file is made before the run.
    for (const wchar_t* pattern : c.canaries) {
      std::wstring path = WithToken(pattern, token);
      path = Replaced(path, L"{U}", L"U:");
      path = Replaced(path, L"{CWD}", currentFolder);
      path = Replaced(path, L"{DESKTOP}", desktop);
      path = Replaced(path, L"{PROGRAMS}", programs);
      path = Replaced(path, L"{PROFILE}", profile.wstring());
      path = Replaced(path, L"{STARTMENU}", startMenu.wstring());
      MakeFile(path);
      canaries.push_back(path);
    }

    const TPackageInfo info = Describe(WithToken(c.description, token));
    RecordingWindow window(info, WithToken(c.removeArgument, token));
    // Naming both folders in lostFolders is how this case makes the desktop and Programs lookups
    // come back empty.
    if (c.lookupsFail) window.lostFolders = {desktop, programs};
    {
      // The braces limit the current-folder switch to the run, so the checks and cleanup below
      // happen after it ends.
      CurrentFolder inside(currentFolder);
      RunRemovalFor(info, window);
    }

    // Passing over a target must stay silent and must not end the run, so every case expects the
    // journal of an uneventful run.
    EXPECT_EQ(window.journal, QuietRun());
    for (const std::wstring& canary : canaries) {
      EXPECT_TRUE(IsFile(canary)) << std::filesystem::path(canary).u8string();
      // Each canary is removed once checked, so the next case starts without it.
      RemoveIfPresent(canary);
    }
    // The install folder is removed as well, because a case may leave it in place.
    RemoveIfPresent(currentFolder);
    RemoveIfPresent(WithToken(L"U:\\{T}Data", token));
    RemoveIfPresent(WithToken(L"U:\\{T}Book", token));
  }
}

}  // namespace
}  // namespace removal_test
