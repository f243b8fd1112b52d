// Removing the installed sample through the command line that its own
// uninstall shortcut holds.
#include <gtest/gtest.h>

#include "e2e/Machine.h"
#include "e2e/SampleInstall.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

// The folder the sample installs to; SetUp requires the uninstall shortcut's arguments to be
// "remove " followed by exactly this path.
const std::wstring kInstalled = L"E:\\" + kSampleFolder;

// Expectations compare narrow UTF-8 strings, so wide values go through here to be compared with
// the narrow literals used below.
std::string U8(const std::wstring& text) { return ToUtf8(text); }

class Uninstall : public ::testing::Test {
 protected:
  // Each test starts from a reset machine with the sample installed and all boxes ticked; remover_
  // keeps the desktop uninstall shortcut, whose target and arguments every test uses as the
  // wizard's command line.
  void SetUp() override {
    ResetMachine();
    remover_ = InstallSampleForRemoval();  // every box ticked: the e-book shortcut too
    ASSERT_TRUE(remover_.loaded);
    ASSERT_TRUE(FileExists(Desktop() + L"\\" + kSampleEBookShortcut + L".lnk"));
    ASSERT_EQ(U8(remover_.arguments), U8(L"remove " + kInstalled));
  }

  // Checks the first uninstall page: caption, title, message text, both buttons shown and the
  // version label.
  void ExpectFirstPage(Wizard& wizard) {
    ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS));
    EXPECT_EQ(U8(wizard.Caption()), U8(kSampleCaption));
    EXPECT_EQ(U8(wizard.Text(IDC_TITLECXLBL)), U8(L"移除 " + kSampleTitle));
    EXPECT_EQ(U8(wizard.Text(IDC_MSGCXLBL)),
              "這個精靈將自您的電腦移除題庫系統，\n按[移除]後執行移除\n按[取消]離開返安裝程式。");
    EXPECT_TRUE(wizard.Shown(IDC_BTNREMOVE));
    EXPECT_TRUE(wizard.Shown(IDC_BTNCANCEL));
    EXPECT_EQ(U8(wizard.Text(IDC_UNINSTALL_VERSIONCXLBL)), "版本:1.0.4.0");
  }

  // What the removal leaves: only what the system refused to delete (the
  // running uninstaller's own file), the outer desktop folder of the nested
  // shortcut, and the log on C:.
  void ExpectRemoved() {
    // The files left are gathered into a set so that a failure can report how many are left and
    // the first name.
    std::set<std::wstring> left;
    for (const auto& file : FilesBelow(kInstalled)) left.insert(file);
    // The streamed message is only evaluated when the check fails, and it fails only when left is
    // non-empty, so dereferencing begin() is valid.
    EXPECT_TRUE(left.empty() || left == std::set<std::wstring>{L"setup.exe"})
        << left.size() << " files left, first " << U8(*left.begin());
    // Of the desktop only the outer 禾嶺教材 folder of the nested shortcut may stay, and it must be
    // empty.
    EXPECT_EQ(EntriesIn(Desktop()), std::set<std::wstring>{L"禾嶺教材"});
    EXPECT_TRUE(EntriesIn(Desktop() + L"\\禾嶺教材").empty());
    EXPECT_FALSE(FolderExists(Programs() + L"\\" + kSampleFolder));
    EXPECT_FALSE(FolderExists(Programs() + L"\\禾嶺教材說明"));
    // Exactly one log file is expected in the sample's folder on C:.
    EXPECT_EQ(LogFilesIn(L"C:\\" + kSampleFolder).size(), 1u);
  }

  ShortcutFields remover_;
};

}  // namespace

// While the e-book runs from the install folder, Remove shows a warning naming its full path, the
// wizard stays on the first page and nothing is deleted; once the process is gone, the same wizard
// removes everything.
TEST_F(Uninstall, ThroughTheShortcutsCommandLineRefusesWhileTheEBookRunsThenRemoves) {
  const std::wstring ebook = kInstalled + L"\\" + kSampleEBook;
  Wizard wizard(remover_.target, remover_.arguments);
  ExpectFirstPage(wizard);
  {
    // The process lives only in this block, so it has ended before the second Remove press;
    // waiting for its marker makes sure it runs before the first press.
    Process running(ebook, L"--stay 60", kInstalled);
    ASSERT_TRUE(running.Started());
    ASSERT_TRUE(WaitForMarker(kSampleEBook, 10000));
    wizard.ClickOn(IDC_BTNREMOVE);
    const ShownBox box = wizard.WaitForBox();
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(U8(box.caption), "警告");
    EXPECT_EQ(U8(box.text), U8(L"發現" + ebook + L"運行中，請先關閉該程式。"));
    wizard.AnswerBox(box);
    EXPECT_TRUE(wizard.WaitForPage(IDC_FIRSTTS, 3000));
    EXPECT_TRUE(FileExists(ebook));
    EXPECT_TRUE(FolderExists(kInstalled + L"\\book"));
    EXPECT_TRUE(FileExists(Desktop() + L"\\數學五上電子課本.lnk"));
  }

  wizard.ClickOn(IDC_BTNREMOVE);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SECONDTS)) << Describe(wizard.WaitForBox(0));
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
  EXPECT_EQ(U8(wizard.Text(IDC_TITLE2CXLBL)), "反安裝成功");
  EXPECT_EQ(U8(wizard.Text(IDC_MSG4CXLBL)), "請點選完成按鈕退出反安裝程序。");
  EXPECT_FALSE(wizard.Shown(IDC_BTNREMOVE));
  wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  ExpectRemoved();
}

// Snapshots taken before cancelling, so the checks after both wizards prove that neither the
// cancel button nor Esc removed anything.
TEST_F(Uninstall, EscAndCancelOnTheFirstPageRemoveNothing) {
  const std::set<std::wstring> installed = FilesBelow(kInstalled);
  const std::set<std::wstring> desktop = EntriesIn(Desktop());
  {
    Wizard wizard(remover_.target, remover_.arguments);
    ExpectFirstPage(wizard);
    wizard.ClickOn(IDC_BTNCANCEL);
    ASSERT_TRUE(wizard.WaitForExit());
  }
  {
    // Esc answers the cancel button; it never starts a removal.
    Wizard wizard(remover_.target, remover_.arguments);
    ExpectFirstPage(wizard);
    PressEscape(wizard.Window());
    ASSERT_TRUE(wizard.WaitForExit());
    EXPECT_TRUE(wizard.Boxes().empty());
  }
  EXPECT_EQ(FilesBelow(kInstalled), installed);
  EXPECT_EQ(EntriesIn(Desktop()), desktop);
  EXPECT_TRUE(FolderExists(Programs() + L"\\" + kSampleFolder));

  // Esc on the finish page is its finish button.
  Wizard wizard(remover_.target, remover_.arguments);
  ExpectFirstPage(wizard);
  wizard.ClickOn(IDC_BTNREMOVE);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SECONDTS)) << Describe(wizard.WaitForBox(0));
  PressEscape(wizard.Window());
  ASSERT_TRUE(wizard.WaitForExit());
  ExpectRemoved();
}

TEST_F(Uninstall, AFolderInQuotesAsWindowsWritesItIsRemovedAllTheSame) {
  // The install folder is passed in double quotes, yet it must give the same first page, no
  // message and the same result as the unquoted form.
  Wizard wizard(remover_.target, L"remove \"" + kInstalled + L"\"");
  ExpectFirstPage(wizard);
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
  wizard.ClickOn(IDC_BTNREMOVE);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SECONDTS)) << Describe(wizard.WaitForBox(0));
  wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
  ASSERT_TRUE(wizard.WaitForExit());
  ExpectRemoved();
}
