// Runs cut short: the real program ended at points of its installation and of
// its removal (as a power cut or the task manager does), then the same run
// started again. The run again finishes the job as if nothing had happened,
// and touches nothing that is not the package's.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

std::string U8(const std::wstring& text) { return ToUtf8(text); }

const std::wstring kFolder = L"E:\\禾嶺長跑";
const std::wstring kShared = L"E:\\共用資料";
const std::wstring kUsersNote = L"E:\\使用者筆記.txt";
// A user's own file under the name the program gives a copy not yet whole.
const std::wstring kUsersLookAlike = kShared + L"\\~qarn1.tmp";

// A large file first, a folder of many small files, a file in a folder the
// package shares with others, shortcuts in groups shared with another package.
const wchar_t* const kDescription =
    LR"({"title":"長跑","folder":"禾嶺長跑","ebook_sc":"長跑電子書",
    "copy_files":[
      {"from_file":"[app_path]setup.exe","to_file":"[driver]/[folder]/setup.exe"},
      {"from_file":"[app_path]qarn.mdb","to_file":"[driver]/[folder]/qarn.mdb"},
      {"from_file":"[app_path]big/影片.dat","to_file":"[driver]/[folder]/影片.dat"},
      {"from_file":"[app_path]big/資料.dat","to_file":"[driver]/共用資料/資料.dat"}],
    "copy_folders":[{"from_folder":"[app_path]book","to_folder":"[driver]/[folder]"}],
    "desktop_sc":[{"trg":"[driver]/[folder]/setup.exe","params":"remove [driver]\\[folder]",
                   "shortcut_name":"禾嶺共用/移除長跑.lnk"}],
    "startmenu_sc":[
      {"trg":"[driver]/[folder]/setup.exe","params":"remove [driver]\\[folder]",
       "shortcut_name":"禾嶺教材說明/移除長跑.lnk"},
      {"trg":"[driver]/[folder]/qarn.mdb","shortcut_name":"[title].lnk"}],
    "required_size":0})";

// Bytes that differ from place to place, so a copy cut short is told from
// a whole one by its content too.
std::string Pattern(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  unsigned value = seed;
  for (char& byte : bytes) {
    value = value * 1103515245u + 12345u;
    byte = static_cast<char>(value >> 16);
  }
  return bytes;
}

// What a tree holds: every file with its size and a digest of its bytes;
// shortcuts by what they start.
using Tree = std::map<std::wstring, std::string>;

void AddFiles(Tree& tree, const std::wstring& folder) {
  for (const std::wstring& file : FilesBelow(folder)) {
    const std::wstring path = folder + L"\\" + file;
    if (path.size() > 4 && path.substr(path.size() - 4) == L".lnk") {
      const ShortcutFields link = ReadShortcut(path);
      tree[path] = "link " + U8(link.target) + " " + U8(link.arguments);
    } else {
      const std::string bytes = ReadBytes(path);
      tree[path] = std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
    }
  }
}

// Everything an installation of this package can touch, logs aside.
Tree Machine() {
  Tree tree;
  AddFiles(tree, L"E:");
  AddFiles(tree, Desktop());
  AddFiles(tree, Programs() + L"\\禾嶺長跑");
  AddFiles(tree, Programs() + L"\\禾嶺教材說明");
  return tree;
}

std::string Difference(const Tree& got, const Tree& wanted) {
  std::string text;
  for (const auto& [path, what] : got) {
    const auto other = wanted.find(path);
    if (other == wanted.end()) {
      text += "  extra " + U8(path) + "\n";
    } else if (other->second != what) {
      text += "  differs " + U8(path) + "\n";
    }
  }
  for (const auto& [path, what] : wanted) {
    if (got.count(path) == 0) text += "  missing " + U8(path) + "\n";
  }
  return text;
}

class CutShort : public FreshMachineTest {
 protected:
  // The disc, made once: beside D:\cases, which every reset clears.
  void SetUp() override {
    FreshMachineTest::SetUp();
    const std::wstring disc = FolderOf(setup_);
    RemoveTree(disc);
    ASSERT_TRUE(CopyOneFile(kDiscSetup, setup_));
    ASSERT_TRUE(WriteUtf8(disc + L"qarn.mdb", kDescription));
    ASSERT_TRUE(WriteBytes(disc + L"big\\影片.dat", Pattern(64u << 20, 1)));
    ASSERT_TRUE(WriteBytes(disc + L"big\\資料.dat", Pattern(8u << 20, 2)));
    for (int chapter = 0; chapter < 6; ++chapter) {
      for (int page = 0; page < 50; ++page) {
        const std::wstring name = disc + L"book\\第" + std::to_wstring(chapter) + L"章\\" +
                                  std::to_wstring(page) + L".html";
        ASSERT_TRUE(WriteBytes(name, Pattern(2000 + page * 97, chapter * 100 + page)));
      }
    }
    ASSERT_NO_FATAL_FAILURE(FreshMachine());
  }
  void TearDown() override { RemoveTree(FolderOf(setup_)); }

  // Nothing of the package anywhere; what is not the package's in its place:
  // the user's files, another package's shortcuts.
  void FreshMachine() {
    ResetMachine();
    ASSERT_TRUE(WriteUtf8(kUsersNote, L"使用者自己的"));
    ASSERT_TRUE(WriteUtf8(kUsersLookAlike, L"使用者自己的暫存檔"));
    ASSERT_TRUE(WriteUtf8(Desktop() + L"\\禾嶺共用\\別的套件.lnk", L"別的套件"));
    ASSERT_TRUE(WriteUtf8(Programs() + L"\\禾嶺教材說明\\別的套件.lnk", L"別的套件"));
    before_ = Machine();
  }

  // The installation to E: through the wizard, to its end.
  void InstallWhole() {
    Wizard wizard(setup_);
    EXPECT_TRUE(StartInstall(wizard, L"E:\\"));
    EXPECT_TRUE(wizard.WaitForPage(IDC_FINISHTS, 180000)) << Describe(wizard.WaitForBox(0));
    EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
    wizard.ClickOn(IDC_FINISHBTN);
    EXPECT_TRUE(wizard.WaitForExit());
  }

  // `setup.exe remove E:\禾嶺長跑` from the disc, through to its finish page.
  void RemoveWhole() {
    Wizard wizard(setup_, L"remove " + kFolder);
    EXPECT_TRUE(wizard.WaitForPage(IDC_FIRSTTS)) << "the uninstall window with the description read";
    EXPECT_TRUE(wizard.Shown(IDC_BTNREMOVE));
    wizard.ClickOn(IDC_BTNREMOVE);
    EXPECT_TRUE(wizard.WaitForPage(IDC_SECONDTS, 120000)) << Describe(wizard.WaitForBox(0));
    EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
    wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
    EXPECT_TRUE(wizard.WaitForExit());
  }

  // Ends the program `delay` ms after `effect` holds on disk (watched
  // closely: some effects last a moment only); false when the run had
  // ended before, or the effect never came (the kill then proves nothing).
  static bool KillAfter(Wizard& wizard, const std::function<bool()>& effect, DWORD delay) {
    const ULONGLONG end = GetTickCount64() + 60000;
    bool seen = false;
    while (!(seen = effect()) && wizard.Program().Running() && GetTickCount64() < end) Sleep(2);
    Sleep(delay);
    const bool running = seen && wizard.Program().Running() && !wizard.Shown(IDC_FINISHTS) &&
                         !wizard.Shown(IDC_SECONDTS);
    wizard.Program().Kill();
    return running;
  }

  const std::wstring setup_ = L"D:\\longrun\\setup.exe";
  Tree before_;
};

}  // namespace

// Where a run is, told by what it has done on disk so far.
struct KillPoint {
  const char* where;
  std::function<bool()> effect;
  DWORD delay;
};

TEST_F(CutShort, AnInstallEndedAnywhereAndRunAgainEqualsOneNeverCut) {
  InstallWhole();
  const Tree installed = Machine();
  ASSERT_EQ(installed.count(kFolder + L"\\影片.dat"), 1u);
  ASSERT_EQ(installed.at(kUsersLookAlike), before_.at(kUsersLookAlike));
  const KillPoint points[] = {
      {"its first effect", [] { return FolderExists(kFolder); }, 0},
      {"the large file half copied", [] { return FileExists(kFolder + L"\\~qarn1.tmp"); }, 0},
      {"the folder copy under way", [] { return FolderExists(kFolder + L"\\book"); }, 30},
      {"the shortcuts", [] { return FolderExists(Programs() + L"\\禾嶺長跑"); }, 0},
  };
  int cutMidway = 0;
  for (const KillPoint& point : points) {
    SCOPED_TRACE(std::string("ended at ") + point.where);
    ASSERT_NO_FATAL_FAILURE(FreshMachine());
    Wizard wizard(setup_);
    ASSERT_TRUE(StartInstall(wizard, L"E:\\"));
    if (KillAfter(wizard, point.effect, point.delay)) ++cutMidway;
    InstallWhole();
    const Tree again = Machine();
    EXPECT_EQ(again, installed) << Difference(again, installed);
  }
  EXPECT_GE(cutMidway, 3) << "the kills should land while the run works";
}

TEST_F(CutShort, ARemovalEndedAnywhereCanBeRunAgainAndRemovesAllOfThePackageOnly) {
  InstallWhole();
  RemoveWhole();
  const Tree removed = Machine();
  // As before the install: the folder the package shares with its
  // user's file stays, as it always has.
  const Tree expected = before_;
  EXPECT_EQ(removed, expected) << Difference(removed, expected);
  const KillPoint points[] = {
      {"its first deletion", [] { return !FileExists(kFolder + L"\\setup.exe"); }, 0},
      {"the large file gone", [] { return !FileExists(kFolder + L"\\影片.dat"); }, 0},
      {"the copied files gone", [] { return !FileExists(kShared + L"\\資料.dat"); }, 0},
      {"the folder deletion under way", [] { return !FolderExists(kFolder + L"\\book\\第0章"); }, 0},
      {"the shortcuts", [] { return !FileExists(Desktop() + L"\\禾嶺共用\\移除長跑.lnk"); }, 0},
  };
  int cutMidway = 0;
  for (const KillPoint& point : points) {
    SCOPED_TRACE(std::string("ended at ") + point.where);
    InstallWhole();
    bool killed = false;
    {
      Wizard wizard(setup_, L"remove " + kFolder);
      ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS));
      wizard.ClickOn(IDC_BTNREMOVE);
      killed = KillAfter(wizard, point.effect, point.delay);
    }
    if (!killed || !FileExists(kFolder + L"\\qarn.mdb")) {
      // The run had done its work (the description goes last): nothing of
      // the package is left to start again for.
      EXPECT_TRUE(EntriesIn(kFolder).empty());
      const Tree left = Machine();
      EXPECT_EQ(left, expected) << Difference(left, expected);
      RemoveTree(kFolder);
      continue;
    }
    ++cutMidway;
    RemoveWhole();
    const Tree again = Machine();
    EXPECT_EQ(again, expected) << Difference(again, expected);
    EXPECT_FALSE(FolderExists(kFolder));
    EXPECT_FALSE(FolderExists(Programs() + L"\\禾嶺長跑"));
  }
  EXPECT_GE(cutMidway, 3) << "the kills should land while the run works";
}
