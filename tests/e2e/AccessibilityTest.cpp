// Every page of both wizards read as a screen reader reads it: the window a
// dialog named by its caption, then what the page shows in the design's
// order, texts as static text with their exact words, buttons by their
// captions, check boxes with their state.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/SampleInstall.h"
#include "e2e/driver/Accessible.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

// One object a page should read: its role, the control it is of, and its
// name (empty: the control's own window text, word for word).
struct Expected {
  long role;
  int controlId;
  std::wstring name;
};

// Comparing UTF-8 narrow strings lets gtest print both sides of a mismatch readably.
std::string U8(const std::wstring& text) { return ToUtf8(text); }

// The page's headings are drawn into its background picture; the picture
// is read by them.
const std::wstring kWelcomeHeading = L"禾嶺電子教科書 歡迎使用安裝精靈";
const std::wstring kSelectHeading = L"請選擇要安裝的磁碟 選好磁碟後，按「下一步」開始安裝。";
const std::wstring kFinishHeading = L"安裝完成 電子教科書已成功安裝到這台電腦。";
const std::wstring kUninstallHeading = L"反安裝精靈 將電子教科書從這台電腦移除";

// The window itself must read as a dialog named by its caption. Its children must then pair one to
// one, in order, with the expected objects.
void ExpectPageReads(Wizard& wizard, const char* page, const std::vector<Expected>& expected) {
  SCOPED_TRACE(page);
  const ReadWindowResult read = ReadAccessible(wizard.Window());
  ASSERT_TRUE(read.answered) << "the window gave no accessibility object";
  EXPECT_EQ(read.self.role, ROLE_SYSTEM_DIALOG);
  EXPECT_EQ(U8(read.self.name), U8(wizard.Caption()));
  // A count mismatch stops the page here, because pairing children by index would then compare
  // unrelated objects.
  ASSERT_EQ(read.children.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const ReadObject& object = read.children[i];
    const Expected& wanted = expected[i];
    HWND control = wizard.Control(wanted.controlId);
    // An empty expected name falls back to the control's live window text, so texts filled in at
    // run time, such as the version or disk space, are checked against what the window shows.
    const std::wstring name = wanted.name.empty() ? WindowText(control) : wanted.name;
    SCOPED_TRACE("object " + std::to_string(i + 1) + ", control " + std::to_string(wanted.controlId));
    EXPECT_EQ(object.role, wanted.role);
    EXPECT_EQ(object.window, control);
    // Combo boxes and edit fields expose their text as the accessible value. Every other role must
    // expose a non-empty name, so an empty caption cannot pass by matching an empty window text.
    if (wanted.role == ROLE_SYSTEM_COMBOBOX || wanted.role == ROLE_SYSTEM_TEXT) {
      EXPECT_EQ(U8(object.value), U8(name));
    } else {
      EXPECT_FALSE(name.empty());
      EXPECT_EQ(U8(object.name), U8(name));
    }
    // The accessible checked state must agree with the control's own state, ticked or not.
    if (wanted.role == ROLE_SYSTEM_CHECKBUTTON) {
      EXPECT_EQ((object.state & STATE_SYSTEM_CHECKED) != 0, IsChecked(control));
    }
  }
}

// Returns an empty text when nothing is selected (index -1) or when the index lies outside the
// items.
std::wstring SelectedDrive(Wizard& wizard) {
  const auto items = ComboItems(wizard.Control(IDC_CDPATHCMB));
  const int selected = ComboSelection(wizard.Control(IDC_CDPATHCMB));
  return selected >= 0 && selected < static_cast<int>(items.size()) ? items[static_cast<size_t>(selected)] : L"";
}

class Accessibility : public FreshMachineTest {};

}  // namespace

TEST_F(Accessibility, EveryPageOfTheInstallWizardReadsCompletelyAndInOrder) {
  Wizard wizard(kDiscSetup);
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS, 20000));
  ExpectPageReads(wizard, "welcome page",
                  {{ROLE_SYSTEM_GRAPHIC, IDC_WELCOMBK, kWelcomeHeading},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_EXECUTEEBOOKBTN, L"開啟電子書"},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_INSTALLEBOOKBTN, L"安裝"},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_INSTALLFONTBTN, L"安裝字型"},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_QUITBTN, L"離開"},
                   {ROLE_SYSTEM_STATICTEXT, IDC_VERSIONCXLBL, L""}});

  wizard.ClickOn(IDC_INSTALLEBOOKBTN);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 10000));
  // Selection goes to E:, and the read waits until the combo box reports it. That way the install
  // path field holds "E:\" plus the sample folder.
  const int index = DriveIndex(wizard, L"E:\\");
  ASSERT_GE(index, 0);
  SelectComboItem(wizard.Control(IDC_CDPATHCMB), index);
  ASSERT_TRUE(WaitUntil([&] { return ComboSelection(wizard.Control(IDC_CDPATHCMB)) == index; }, 3000));
  ExpectPageReads(wizard, "select page",
                  {{ROLE_SYSTEM_GRAPHIC, IDC_SELPATHIMG, kSelectHeading},
                   {ROLE_SYSTEM_COMBOBOX, IDC_CDPATHCMB, SelectedDrive(wizard)},
                   {ROLE_SYSTEM_TEXT, IDC_INSTALLPATHEDT, L"E:\\" + kSampleFolder},
                   {ROLE_SYSTEM_STATICTEXT, IDC_LBLDISKSPACE, L""},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_SELPATHNEXTBTN, L"下一步"},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_SELPATHRETURNBTN, L"上一步"}});

  wizard.ClickOn(IDC_SELPATHNEXTBTN);
  std::vector<ShownBox> boxes;
  // Any message boxes shown on the way to the finish page are gathered into boxes.
  ASSERT_TRUE(wizard.RunToPage(IDC_FINISHTS, boxes));
  ExpectPageReads(wizard, "finish page",
                  {{ROLE_SYSTEM_GRAPHIC, IDC_INSTALLFINISHIMG, kFinishHeading},
                   {ROLE_SYSTEM_CHECKBUTTON, IDC_CREATEEBOOKSORTCUTCB, L""},
                   {ROLE_SYSTEM_CHECKBUTTON, IDC_RUNEBOOKDESKCB, L""},
                   {ROLE_SYSTEM_CHECKBUTTON, IDC_RUNINSTALLCB, L""},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_FINISHBTN, L"完成"}});
  // A box the user unticks reads unticked.
  SetChecked(wizard.Control(IDC_RUNEBOOKDESKCB), false);
  // Polls for up to 3000 ms until the control reports unticked before the tree is read again.
  ASSERT_TRUE(WaitUntil([&] { return !IsChecked(wizard.Control(IDC_RUNEBOOKDESKCB)); }, 3000));
  const ReadWindowResult read = ReadAccessible(wizard.Window());
  // The children follow the design order: 0 is the picture, 1 the shortcut box, and 2 the
  // run-e-book box that was just unticked.
  ASSERT_EQ(read.children.size(), 5u);
  EXPECT_FALSE(read.children[2].state & STATE_SYSTEM_CHECKED);
  EXPECT_TRUE(read.children[1].state & STATE_SYSTEM_CHECKED);

  wizard.ClickOn(IDC_FINISHBTN);
  EXPECT_TRUE(wizard.WaitForExit());
}

TEST_F(Accessibility, EveryPageOfTheUninstallWizardReadsCompletelyAndInOrder) {
  // Starts the uninstall wizard the way the installed remove shortcut would, with that shortcut's
  // target and arguments.
  const ShortcutFields remover = InstallSampleForRemoval();
  ASSERT_TRUE(remover.loaded);
  Wizard wizard(remover.target, remover.arguments);
  ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS));
  ExpectPageReads(wizard, "first page",
                  {{ROLE_SYSTEM_GRAPHIC, IDC_BKCXIMG, kUninstallHeading},
                   {ROLE_SYSTEM_STATICTEXT, IDC_TITLECXLBL, L"移除 " + kSampleTitle},
                   {ROLE_SYSTEM_STATICTEXT, IDC_MSGCXLBL, L""},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_BTNREMOVE, L"移除"},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_BTNCANCEL, L"取消"},
                   {ROLE_SYSTEM_STATICTEXT, IDC_UNINSTALL_VERSIONCXLBL, L""}});

  wizard.ClickOn(IDC_BTNREMOVE);
  ASSERT_TRUE(wizard.WaitForPage(IDC_SECONDTS));
  // Every expected name here is empty, so each object must read exactly as its control's window
  // text.
  ExpectPageReads(wizard, "finish page",
                  {{ROLE_SYSTEM_STATICTEXT, IDC_TITLE2CXLBL, L""},
                   {ROLE_SYSTEM_STATICTEXT, IDC_MSG4CXLBL, L""},
                   {ROLE_SYSTEM_PUSHBUTTON, IDC_UNINSTALL_FINISHBTN, L""}});
  wizard.ClickOn(IDC_UNINSTALL_FINISHBTN);
  EXPECT_TRUE(wizard.WaitForExit());
}
