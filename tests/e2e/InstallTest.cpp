// A full installation of the sample disc onto the data drive E:, as a
// person clicks through it, then everything it left on the disk.
#include <gtest/gtest.h>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

// The sample package's install folder on E:. The tests compare copies against it, and the removal
// shortcuts pass it as their argument.
const std::wstring kInstalled = L"E:\\" + kSampleFolder;

// Converts wide text to UTF-8 so gtest prints readable text on failure; the comparisons below are
// made on the UTF-8 forms.
std::string U8(const std::wstring& text) { return ToUtf8(text); }

// Reads a .lnk file back and checks it against the given target. The working folder must be the
// target's own folder, and the icon must be the target file at index 0.
void ExpectShortcut(const std::wstring& path, const std::wstring& target,
                    const std::wstring& arguments) {
  // This helper runs many times per test, so each failure is tagged with the shortcut path it came
  // from.
  SCOPED_TRACE(U8(path));
  const ShortcutFields link = ReadShortcut(path);
  // A failed ASSERT here returns only from the helper. A missing link is reported once, and the
  // test goes on to the next shortcut.
  ASSERT_TRUE(link.loaded);
  EXPECT_EQ(U8(link.target), U8(target));
  EXPECT_EQ(U8(link.workingFolder), U8(FolderOf(target)));
  EXPECT_EQ(U8(link.arguments), U8(arguments));
  EXPECT_EQ(U8(link.iconFile), U8(target));
  EXPECT_EQ(link.iconIndex, 0);
}

// Inherits ResetMachine in SetUp, so each test starts with nothing installed.
class Install : public FreshMachineTest {};

}  // namespace

TEST_F(Install, WelcomePageLaunchesTheEBookOpenerAndTheFontInstaller) {
  Wizard wizard(kDiscSetup);
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS));
  EXPECT_EQ(U8(wizard.Caption()), U8(kSampleCaption));
  EXPECT_EQ(U8(wizard.Text(IDC_VERSIONCXLBL)), "版本:1.0.4.0");
  EXPECT_FALSE(wizard.Shown(IDC_MERRLABEL));
  for (int button : {IDC_EXECUTEEBOOKBTN, IDC_INSTALLEBOOKBTN, IDC_INSTALLFONTBTN, IDC_QUITBTN}) {
    EXPECT_TRUE(wizard.Shown(button)) << button;
  }

  wizard.ClickOn(IDC_EXECUTEEBOOKBTN);
  // The companion program leaves a marker named after its executable. The test waits up to 10 s
  // for it to appear.
  ASSERT_TRUE(WaitForMarker(L"OpenEBook.exe", 10000));
  wizard.ClickOn(IDC_INSTALLFONTBTN);
  ASSERT_TRUE(WaitForMarker(L"字型安裝.exe", 10000));
  // The marker's text must contain the font installer's argument, not just show that the program
  // ran.
  EXPECT_NE(MarkerText(L"字型安裝.exe").find(L"-install 教育部標準楷書"), std::wstring::npos)
      << U8(MarkerText(L"字型安裝.exe"));
  // Launching companions leaves the wizard on the welcome page without any message box.
  EXPECT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 2000));
  EXPECT_TRUE(wizard.Boxes().empty());

  wizard.ClickOn(IDC_QUITBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  // Quitting from the welcome page must leave E: untouched.
  EXPECT_TRUE(EntriesIn(L"E:").empty());
}

TEST_F(Install, FullInstallToTheDataDriveThenFinishStartsBothCompanions) {
  // Left by an older edition: the package lists it under del_folders.
  WriteUtf8(kInstalled + L"\\舊版暫存\\cache.dat", L"舊資料");

  Wizard wizard(kDiscSetup);
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS));
  wizard.ClickOn(IDC_INSTALLEBOOKBTN);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 10000));

  // The select page opens on the first drive with its folder and free space.
  HWND drives = wizard.Control(IDC_CDPATHCMB);
  const auto items = ComboItems(drives);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(U8(items[0]), " ");
  EXPECT_EQ(U8(items[1]), "C:\\");
  EXPECT_EQ(U8(items[2]), "D:\\");
  EXPECT_EQ(U8(items[3]), "E:\\");
  EXPECT_EQ(ComboSelection(drives), 1);
  EXPECT_EQ(U8(wizard.Text(IDC_INSTALLPATHEDT)), U8(L"C:\\" + kSampleFolder));
  const std::wstring space = wizard.Text(IDC_LBLDISKSPACE);
  // Six wide characters: the four-character label, a full-width colon and a space.
  EXPECT_EQ(U8(space.substr(0, 6)), "磁碟空間： ");
  EXPECT_NE(space.find(L"B\r\n建議安裝在剩餘空間至少 10 GB\r\n以上的硬碟。"), std::wstring::npos)
      << U8(space);

  // Index 3 is E:\. The path edit may update after the selection, so it is polled for up to 3000
  // ms.
  SelectComboItem(drives, 3);
  ASSERT_TRUE(WaitUntil([&] { return wizard.Text(IDC_INSTALLPATHEDT) == kInstalled; }, 3000))
      << U8(wizard.Text(IDC_INSTALLPATHEDT));

  // before and after bracket the run. The log's name must sort between them in its first 14
  // characters.
  const std::wstring before = TimeStamp();
  wizard.ClickOn(IDC_SELPATHNEXTBTN);
  // The copy may take long, so the wait is 120 s. On timeout, any box that was shown is described.
  ASSERT_TRUE(wizard.WaitForPage(IDC_FINISHTS, 120000)) << Describe(wizard.WaitForBox(0));
  const std::wstring after = TimeStamp();
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));

  // The finish page.
  EXPECT_EQ(U8(wizard.Text(IDC_CREATEEBOOKSORTCUTCB)), "在桌面建立[國小數學五上]捷徑");
  EXPECT_EQ(U8(wizard.Text(IDC_RUNEBOOKDESKCB)), "開啟[數學遊戲樂園]");
  EXPECT_EQ(U8(wizard.Text(IDC_RUNINSTALLCB)), "安裝[教具安裝]");
  // All three finish options are shown and ticked by default; the next test relies on being able
  // to untick them.
  for (int box : {IDC_CREATEEBOOKSORTCUTCB, IDC_RUNEBOOKDESKCB, IDC_RUNINSTALLCB}) {
    EXPECT_TRUE(wizard.Shown(box)) << box;
    EXPECT_TRUE(IsChecked(wizard.Control(box))) << box;
  }
  EXPECT_TRUE(wizard.Shown(IDC_FINISHBTN));

  // Copied files and folders; the old folder deleted.
  EXPECT_EQ(ReadBytes(kInstalled + L"\\setup.exe"), ReadBytes(kDiscSetup));
  EXPECT_EQ(ReadBytes(kInstalled + L"\\qarn.mdb"), ReadBytes(L"D:\\qarn.mdb"));
  EXPECT_EQ(ReadBytes(kInstalled + L"\\" + kSampleEBook),
            ReadBytes(L"D:\\program\\" + kSampleEBook));
  EXPECT_EQ(ReadBytes(kInstalled + L"\\說明\\使用說明.txt"), ReadBytes(L"D:\\docs\\使用說明.txt"));
  EXPECT_EQ(FilesBelow(kInstalled + L"\\book"), FilesBelow(L"D:\\book"));
  for (const auto& file : FilesBelow(L"D:\\book")) {
    EXPECT_EQ(ReadBytes(kInstalled + L"\\book\\" + file), ReadBytes(L"D:\\book\\" + file))
        << U8(file);
  }
  EXPECT_EQ(FilesBelow(kInstalled + L"\\media\\動畫"), FilesBelow(L"D:\\media\\動畫"));
  EXPECT_FALSE(FolderExists(kInstalled + L"\\舊版暫存"));
  // An exact set: nothing extra is copied, and the old 舊版暫存 folder is gone.
  EXPECT_EQ(EntriesIn(kInstalled),
            (std::set<std::wstring>{L"setup.exe", L"qarn.mdb", kSampleEBook, L"說明", L"book",
                                    L"media"}));

  // Shortcuts, read back.
  const std::wstring ebook = kInstalled + L"\\" + kSampleEBook;
  const std::wstring remover = kInstalled + L"\\setup.exe";
  const std::wstring removeArguments = L"remove " + kInstalled;
  // The second shortcut sits in nested desktop subfolders and carries the argument -chapter 3.
  ExpectShortcut(Desktop() + L"\\數學五上電子課本.lnk", ebook, L"");
  ExpectShortcut(Desktop() + L"\\禾嶺教材\\數學五上\\第三單元 分數.lnk", ebook, L"-chapter 3");
  ExpectShortcut(Desktop() + L"\\移除數學五上電子課本.lnk", remover, removeArguments);
  const std::wstring group = Programs() + L"\\" + kSampleFolder;
  ExpectShortcut(group + L"\\國小數學五上.lnk", ebook, L"");
  ExpectShortcut(group + L"\\移除國小數學五上.lnk", remover, removeArguments);
  ExpectShortcut(Programs() + L"\\禾嶺教材說明\\數學五上使用說明.lnk",
                 kInstalled + L"\\說明\\使用說明.txt", L"");
  // Only these three entries exist before Finish. The kSampleEBookShortcut link appears only after
  // it is clicked (checked at the end).
  EXPECT_EQ(EntriesIn(Desktop()), (std::set<std::wstring>{L"數學五上電子課本.lnk", L"禾嶺教材",
                                                          L"移除數學五上電子課本.lnk"}));

  // The log: one file on C: named by the time of the run, UTF-8 with CRLF.
  const auto logs = LogFilesIn(L"C:\\" + kSampleFolder);
  ASSERT_EQ(logs.size(), 1u);
  // The log folder holds nothing but the single log file.
  EXPECT_EQ(EntriesIn(L"C:\\" + kSampleFolder).size(), 1u);
  const LogFile& log = logs.front();
  EXPECT_GE(log.name.substr(0, 14), before);
  EXPECT_LE(log.name.substr(0, 14), after);
  // The log opens with the UTF-8 byte order mark.
  EXPECT_EQ(log.bytes.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::wstring> expected = {
      L"複製 \"D:\\setup.exe\" 到 \"" + remover + L"\" 成功",
      L"複製 \"D:\\qarn.mdb\" 到 \"" + kInstalled + L"\\qarn.mdb\" 成功",
      L"複製 \"D:\\program\\" + kSampleEBook + L"\" 到 \"" + ebook + L"\" 成功",
      L"複製 \"D:\\docs\\使用說明.txt\" 到 \"" + kInstalled + L"\\說明\\使用說明.txt\" 成功",
  };
  // Exactly four lines; on a mismatch the raw bytes are printed.
  ASSERT_EQ(log.lines.size(), expected.size()) << log.bytes;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(U8(log.lines[i]), U8(expected[i]));
  size_t lineFeeds = 0;
  // Every line feed must be preceded by a carriage return, so a bare LF anywhere fails.
  for (size_t at = log.bytes.find('\n'); at != std::string::npos; at = log.bytes.find('\n', at + 1)) {
    ++lineFeeds;
    EXPECT_EQ(log.bytes[at - 1], '\r');
  }
  // With four lines, at least three line feeds are needed; the last line may end without one.
  EXPECT_GE(lineFeeds, expected.size() - 1);

  // Finish with every box ticked.
  wizard.ClickOn(IDC_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  // The two ticked run options start their companions after the wizard has exited.
  EXPECT_TRUE(WaitForMarker(L"數學遊戲樂園.exe", 10000));
  EXPECT_TRUE(WaitForMarker(L"教具安裝.exe", 10000));
  // The ticked desktop-shortcut option creates this link only on Finish.
  ExpectShortcut(Desktop() + L"\\" + kSampleEBookShortcut + L".lnk", ebook, L"");
}

TEST_F(Install, FinishWithEveryBoxUntickedStartsNothing) {
  Wizard wizard(kDiscSetup);
  ASSERT_TRUE(InstallThroughWizard(wizard, L"E:\\")) << Describe(wizard.WaitForBox(0));
  for (int box : {IDC_CREATEEBOOKSORTCUTCB, IDC_RUNEBOOKDESKCB, IDC_RUNINSTALLCB}) {
    SetChecked(wizard.Control(box), false);
    EXPECT_FALSE(IsChecked(wizard.Control(box))) << box;
  }
  // Esc on the finish page is the finish button.
  PressEscape(wizard.Window());
  ASSERT_TRUE(wizard.WaitForExit());
  // Gives any wrongly started companion 2 s to write its marker before the marker folder is
  // checked.
  Sleep(2000);
  EXPECT_FALSE(FolderExists(MarkerFolder())) << "a companion program was started";
  // With the shortcut option unticked, no link is made, yet the installed files stay.
  EXPECT_FALSE(FileExists(Desktop() + L"\\" + kSampleEBookShortcut + L".lnk"));
  EXPECT_TRUE(FileExists(kInstalled + L"\\" + kSampleEBook));
}

TEST_F(Install, FromANetworkShareTheDiscIsReadThereAndTheLogNamesTheShare) {
  // The sample disc copied to a school's file server, setup.exe at the share's root.
  const std::wstring share = L"\\\\nas\\discs";
  // A precondition, not part of the product: the share must already hold the copied disc.
  ASSERT_TRUE(FileExists(share + L"\\setup.exe")) << "the prefix has no share \\\\nas\\discs";
  Wizard wizard(share + L"\\setup.exe");
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS)) << Describe(wizard.WaitForBox(0));
  EXPECT_EQ(U8(wizard.Caption()), U8(kSampleCaption));
  EXPECT_EQ(U8(wizard.Text(IDC_VERSIONCXLBL)), "版本:1.0.4.0");
  EXPECT_FALSE(wizard.Shown(IDC_MERRLABEL));
  EXPECT_TRUE(wizard.Shown(IDC_INSTALLEBOOKBTN));
  // The font installer lies at [CD]/fonts: on the share.
  wizard.ClickOn(IDC_INSTALLFONTBTN);
  // [CD] resolves to the share, so the font installer is started from there.
  ASSERT_TRUE(WaitForMarker(L"字型安裝.exe", 10000));

  // Continues from the same welcome page into the install. No box may appear.
  ASSERT_TRUE(InstallThroughWizard(wizard, L"E:\\")) << Describe(wizard.WaitForBox(0));
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
  EXPECT_EQ(ReadBytes(kInstalled + L"\\setup.exe"), ReadBytes(share + L"\\setup.exe"));
  EXPECT_EQ(ReadBytes(kInstalled + L"\\" + kSampleEBook),
            ReadBytes(share + L"\\program\\" + kSampleEBook));
  EXPECT_EQ(FilesBelow(kInstalled + L"\\book"), FilesBelow(share + L"\\book"));
  EXPECT_EQ(FilesBelow(kInstalled + L"\\media\\動畫"), FilesBelow(share + L"\\media\\動畫"));

  const auto logs = LogFilesIn(L"C:\\" + kSampleFolder);
  ASSERT_EQ(logs.size(), 1u);
  // The log names each source by its UNC path on the share, in the same order as a run from D:.
  const std::vector<std::wstring> expected = {
      L"複製 \"" + share + L"\\setup.exe\" 到 \"" + kInstalled + L"\\setup.exe\" 成功",
      L"複製 \"" + share + L"\\qarn.mdb\" 到 \"" + kInstalled + L"\\qarn.mdb\" 成功",
      L"複製 \"" + share + L"\\program\\" + kSampleEBook + L"\" 到 \"" + kInstalled + L"\\" +
          kSampleEBook + L"\" 成功",
      L"複製 \"" + share + L"\\docs\\使用說明.txt\" 到 \"" + kInstalled +
          L"\\說明\\使用說明.txt\" 成功",
  };
  ASSERT_EQ(logs.front().lines.size(), expected.size()) << logs.front().bytes;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(U8(logs.front().lines[i]), U8(expected[i]));
  }

  // The companions on the finish page are started from the share too.
  wizard.ClickOn(IDC_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  // The finish-page companions resolve against the share as well, and each leaves its marker.
  EXPECT_TRUE(WaitForMarker(L"數學遊戲樂園.exe", 10000));
  EXPECT_TRUE(WaitForMarker(L"教具安裝.exe", 10000));
}
