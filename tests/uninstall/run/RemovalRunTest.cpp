// What the removal run deletes, list by list, and how it ends.
#include <gtest/gtest.h>

#include "support/RemovalTestSupport.h"
#include "uninstall/RemovalRun.h"

namespace removal_test {
namespace {

// Each test gets a fresh token and the install folder U:\{T}Book. Every path registered with
// CleanUpLater is removed in TearDown, whatever the test's outcome.
class RemovalRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExpectScratchDrive();
    token_ = UniqueToken();
    installFolder_ = T(L"U:\\{T}Book");
  }
  void TearDown() override {
    // RemoveIfPresent is also handed paths the run may already have deleted.
    for (const std::wstring& path : cleanup_) RemoveIfPresent(path);
  }

  std::wstring T(const std::wstring& text) const { return WithToken(text, token_); }
  void CleanUpLater(const std::wstring& path) { cleanup_.push_back(path); }

  // Runs the removal of a description installed in installFolder_.
  std::vector<std::wstring> Remove(const TPackageInfo& info) {
    // The window records its calls in journal. Each test compares that record with QuietRun() or
    // with an error sequence.
    RecordingWindow window(info, installFolder_);
    RunRemovalFor(info, window);
    return window.journal;
  }

  std::wstring token_;
  std::wstring installFolder_;
  std::vector<std::wstring> cleanup_;
};

// With no copy or shortcut lists, the run still deletes the install folder with all it holds, and
// the desktop shortcut named by ebook_sc.
TEST_F(RemovalRunTest, EmptyListsStillRemoveTheInstallFolderAndTheEBookShortcut) {
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","ebook_sc":"{T}電子書",
      "ebook_exe":"[driver]/[folder]/{T}Reader.exe"})"));
  MakeFile(installFolder_ + L"\\data\\page1.txt");
  MakeFile(installFolder_ + L"\\qarn.mdb");
  // The ebook_sc value "{T}電子書" names the desktop file "{T}電子書.lnk".
  const std::wstring eBookShortcut = DesktopFolder() + T(L"\\{T}電子書.lnk");
  MakeFile(eBookShortcut);
  CleanUpLater(installFolder_);
  CleanUpLater(eBookShortcut);

  EXPECT_EQ(Remove(info), QuietRun());

  EXPECT_FALSE(IsFolder(installFolder_));
  EXPECT_FALSE(IsFile(eBookShortcut));
}

// The cases run in list order. An object with a to_file is deleted. The empty string and the entry
// without to_file are passed over; a non-empty string ends the run in a later test. A to_file that
// names nothing is passed over quietly.
TEST_F(RemovalRunTest, CopiedFilesAreDeletedWhereTheyExistAsFiles) {
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","copy_files":[
      {"from_file":"[CD]/disc/a.txt","to_file":"[driver]/{T}Data/a.txt"},
      "",
      {"from_file":"[CD]/disc/b.txt"},
      {"to_file":"[driver]/{T}Data/folder.txt"},
      {"to_file":"[driver]/{T}Data/missing.txt"},
      {"to_file":"[driver]/{T}Data/c.txt","to_file":"[driver]/{T}Data/keep.txt"}]})"));
  const std::wstring data = T(L"U:\\{T}Data\\");
  MakeFile(data + L"a.txt");
  MakeFile(data + L"c.txt");
  MakeFile(data + L"keep.txt");
  MakeFolder(data + L"folder.txt");
  CleanUpLater(data);

  EXPECT_EQ(Remove(info), QuietRun());

  EXPECT_FALSE(IsFile(data + L"a.txt"));
  EXPECT_FALSE(IsFile(data + L"c.txt"));  // the first of two members counts
  EXPECT_TRUE(IsFile(data + L"keep.txt"));
  // folder.txt is a folder, and a to_file entry only ever deletes a file.
  EXPECT_TRUE(IsFolder(data + L"folder.txt"));
}

// A folder is sought at to_folder plus the source's last name, so [CD]/disc/book into
// [driver]/{T}Lib becomes U:\{T}Lib\book. A trailing slash on to_folder gives the same place.
TEST_F(RemovalRunTest, CopiedFoldersAreFoundUnderTheirDestinationByTheSourcesLastName) {
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","copy_folders":[
      {"from_folder":"[CD]/disc/book","to_folder":"[driver]/{T}Lib"},
      {"from_folder":"[CD]/disc/pictures","to_folder":"[driver]/{T}Lib/"},
      {"from_folder":"plain","to_folder":"[driver]/{T}Lib"},
      {"from_folder":"[CD]/disc/other","to_folder":"[driver]/{T}Missing"},
      {"to_folder":"[driver]/{T}Lib"},
      {"from_folder":"[CD]/disc/music"}]})"));
  const std::wstring library = T(L"U:\\{T}Lib\\");
  // Every folder holds a file. The two named folders must vanish whole, and the survivors are
  // checked through their file. "other" survives because its entry points into {T}Missing.
  for (const wchar_t* name : {L"book", L"pictures", L"plain", L"other", L"music", L"keep"}) {
    MakeFile(library + name + L"\\file.txt");
  }
  CleanUpLater(library);

  EXPECT_EQ(Remove(info), QuietRun());

  EXPECT_FALSE(IsFolder(library + L"book"));
  EXPECT_FALSE(IsFolder(library + L"pictures"));
  for (const wchar_t* name : {L"plain", L"other", L"music", L"keep"}) {
    EXPECT_TRUE(IsFile(library + name + L"\\file.txt")) << name;
  }
}

// An entry without shortcut_name deletes nothing, and the bystander and the user's file stay.
TEST_F(RemovalRunTest, DesktopShortcutsGoAsTheInstallNamedThemAndTheirGroupsOnlyWhenLeftEmpty) {
  // The title holds a placeholder, so the stored name's first expansion
  // ("{T}[folder].lnk") and the install's second one ("{T}{T}Book.lnk")
  // name different files; only the second is the package's.
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","title":"{T}[folder]",
      "desktop_sc":[
      {"trg":"x.exe","shortcut_name":"{T}Plain.lnk"},
      {"trg":"x.exe","shortcut_name":"{T}Tools/Sub/Run.lnk"},
      {"trg":"x.exe","shortcut_name":"{T}Shared/Mine.lnk"},
      {"trg":"x.exe","shortcut_name":"[title].lnk"},
      {"trg":"x.exe"}]})"));
  const std::wstring desktop = DesktopFolder() + L"\\";
  MakeFile(desktop + T(L"{T}Plain.lnk"));
  MakeFile(desktop + T(L"{T}Tools\\Sub\\Run.lnk"));
  MakeFile(desktop + T(L"{T}Tools\\Other.lnk"));
  MakeFile(desktop + T(L"{T}Shared\\Mine.lnk"));
  MakeFile(desktop + T(L"{T}Shared\\Theirs.lnk"));  // another package of the publisher
  MakeFile(desktop + T(L"{T}Shared\\筆記.txt"));     // the user's own
  MakeFile(desktop + T(L"{T}[folder].lnk"));
  MakeFile(desktop + T(L"{T}{T}Book.lnk"));
  MakeFile(desktop + T(L"{T}Bystander.lnk"));
  // TreeWithToken lists paths relative to the root it is given, with folders ending in a
  // backslash, as the expected sets below show.
  for (const std::wstring& name : TreeWithToken(desktop, token_)) CleanUpLater(desktop + name);

  EXPECT_EQ(Remove(info), QuietRun());

  // The emptied inner group goes; the outer folder stays, whatever it holds.
  EXPECT_EQ(TreeWithToken(desktop, token_),
            (std::set<std::wstring>{T(L"{T}Tools\\"), T(L"{T}Tools\\Other.lnk"),
                                    T(L"{T}Shared\\"), T(L"{T}Shared\\Theirs.lnk"),
                                    T(L"{T}Shared\\筆記.txt"), T(L"{T}[folder].lnk"),
                                    T(L"{T}Bystander.lnk")}));
}

// A name without a slash lies in the group Programs\{T}Book. A name with a slash lies under
// Programs itself, so {T}Outer/Mine.lnk is Programs\{T}Outer\Mine.lnk. "{T}Read again.lnk" was
// never made and is passed over. The group stays because Extra.txt is left in it.
TEST_F(RemovalRunTest, StartMenuShortcutsGoAndTheirGroupsOnlyWhenLeftEmptyInnermostFirst) {
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","title":"{T}[folder]",
      "startmenu_sc":[
      {"trg":"x.exe","shortcut_name":"{T}Read.lnk"},
      {"trg":"x.exe","shortcut_name":"{T}Read again.lnk"},
      {"trg":"x.exe","shortcut_name":"[title].lnk"},
      {"trg":"x.exe","shortcut_name":"{T}Outer/Mine.lnk"},
      {"trg":"x.exe","shortcut_name":"{T}Outer/Inner/Run.lnk"},
      {"trg":"x.exe","shortcut_name":"{T}Shared/Mine.lnk"}]})"));
  const std::wstring programs = ProgramsFolder() + L"\\";
  MakeFile(programs + T(L"{T}Book\\{T}Read.lnk"));
  MakeFile(programs + T(L"{T}Book\\{T}{T}Book.lnk"));
  MakeFile(programs + T(L"{T}Book\\Extra.txt"));
  MakeFile(programs + T(L"{T}Outer\\Mine.lnk"));
  MakeFile(programs + T(L"{T}Outer\\Inner\\Run.lnk"));
  MakeFile(programs + T(L"{T}Shared\\Mine.lnk"));
  MakeFile(programs + T(L"{T}Shared\\Theirs.lnk"));
  MakeFile(programs + T(L"{T}Other\\Keep.lnk"));
  for (const std::wstring& name : TreeWithToken(programs, token_)) CleanUpLater(programs + name);

  EXPECT_EQ(Remove(info), QuietRun());

  // {T}Outer was a group of its own, emptied once its inner group had gone.
  EXPECT_EQ(TreeWithToken(programs, token_),
            (std::set<std::wstring>{T(L"{T}Book\\"), T(L"{T}Book\\Extra.txt"), T(L"{T}Shared\\"),
                                    T(L"{T}Shared\\Theirs.lnk"), T(L"{T}Other\\"),
                                    T(L"{T}Other\\Keep.lnk")}));
}

// An entry with only a target names no file, so the group and its shortcut are left alone.
TEST_F(RemovalRunTest, AStartMenuEntryWithoutNameDeletesNothingOfTheGroup) {
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","startmenu_sc":[{"trg":"x"}]})"));
  const std::wstring group = ProgramsFolder() + T(L"\\{T}Book");
  MakeFile(group + L"\\Read.lnk");
  CleanUpLater(group);

  EXPECT_EQ(Remove(info), QuietRun());

  EXPECT_TRUE(IsFile(group + L"\\Read.lnk"));
}

// The user's own empty group under the package's name stays: a nameless entry
// made no shortcut, so the group was never the installation's.
TEST_F(RemovalRunTest, AStartMenuEntryWithoutNameLeavesEvenAnEmptyGroup) {
  const std::wstring group = ProgramsFolder() + T(L"\\{T}Book");
  CleanUpLater(group);
  // A missing shortcut_name, an empty one and a whitespace-only one all count as no name.
  for (const wchar_t* entry : {LR"({"trg":"x"})", LR"({"trg":"x","shortcut_name":""})",
                               LR"({"trg":"x","shortcut_name":" \t"})"}) {
    const TPackageInfo info =
        Describe(T(LR"({"folder":"{T}Book","startmenu_sc":[)") + entry + L"]}");
    // The folder is made again on each round, so a round that deleted it would fail its own check.
    MakeFolder(group);

    EXPECT_EQ(Remove(info), QuietRun());

    EXPECT_TRUE(IsFolder(group)) << entry;
  }
}

TEST_F(RemovalRunTest, AnEntryThatIsNoObjectEndsTheRunWithItsErrorAndTheFinishPage) {
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","copy_files":[
      {"to_file":"[driver]/{T}Data/a.txt"}, "[driver]/{T}Data/b.txt"]})"));
  MakeFile(T(L"U:\\{T}Data\\a.txt"));
  MakeFile(T(L"U:\\{T}Data\\b.txt"));
  MakeFile(installFolder_ + L"\\qarn.mdb");
  CleanUpLater(T(L"U:\\{T}Data"));
  CleanUpLater(installFolder_);

  // The journal runs in this order: the window hides, the next page is shown, the error message
  // appears and the window shows again.
  const std::vector<std::wstring> journal = Remove(info);

  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[0], L"hide");
  EXPECT_EQ(journal[1], L"next page");
  EXPECT_EQ(journal[2].rfind(L"message: 錯誤：", 0), 0u) << journal[2];
  // The check only requires some text after the error prefix, leaving its wording open.
  EXPECT_GT(journal[2].size(), std::wstring(L"message: 錯誤：").size());
  EXPECT_EQ(journal[3], L"show");
  EXPECT_FALSE(IsFile(T(L"U:\\{T}Data\\a.txt")));  // deleted before the error stays deleted
  EXPECT_TRUE(IsFile(T(L"U:\\{T}Data\\b.txt")));
  EXPECT_TRUE(IsFile(installFolder_ + L"\\qarn.mdb"));  // later steps never ran
}

// A "|" in a desktop group name cannot be joined into a path, and the message carries that join
// error word for word.
TEST_F(RemovalRunTest, APathThatCannotBeJoinedEndsTheRunWithTheJoinError) {
  const TPackageInfo info = Describe(T(LR"({"folder":"{T}Book","ebook_sc":"{T}電子書",
      "desktop_sc":[{"shortcut_name":"{T}Bad|Group/Run.lnk"}],
      "startmenu_sc":[{"shortcut_name":"Run.lnk"}]})"));
  MakeFile(installFolder_ + L"\\qarn.mdb");
  const std::wstring group = ProgramsFolder() + T(L"\\{T}Book");
  const std::wstring eBookShortcut = DesktopFolder() + T(L"\\{T}電子書.lnk");
  MakeFile(group + L"\\Run.lnk");
  MakeFile(eBookShortcut);
  CleanUpLater(group);
  CleanUpLater(eBookShortcut);

  EXPECT_EQ(Remove(info), (std::vector<std::wstring>{L"hide", L"next page",
                                                      L"message: 錯誤：Invalid characters in path",
                                                      L"show"}));
  EXPECT_FALSE(IsFolder(installFolder_));  // step 5 came before the shortcuts
  // The Programs group and the e-book shortcut are still there, so the run stopped at the failed
  // join before reaching them.
  EXPECT_TRUE(IsFolder(group));
  EXPECT_TRUE(IsFile(eBookShortcut));
}

}  // namespace
}  // namespace removal_test
