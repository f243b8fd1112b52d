// A whole installation and a whole removal without the mouse: the keys go
// to the wizard through the system's input, as a person types them, and
// nothing is ever clicked.
#include <gtest/gtest.h>

#include "e2e/FreshMachine.h"
#include "e2e/Machine.h"
#include "e2e/SampleInstall.h"
#include "e2e/driver/Text.h"
#include "wizard/ControlIds.h"

using namespace e2e;

namespace {

const std::wstring kInstalled = L"E:\\" + kSampleFolder;

std::string U8(const std::wstring& text) { return ToUtf8(text); }

// Waits until the focus has come to `expected`.
::testing::AssertionResult FocusComes(Wizard& wizard, int expected) {
  if (WaitUntil([&] { return FocusedControlId(wizard.Window()) == expected; }, 5000)) {
    return ::testing::AssertionSuccess();
  }
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(wizard.Window(), nullptr), &info);
  return ::testing::AssertionFailure() << "the focus is on " << FocusedControlId(wizard.Window())
                                       << ", not on " << expected << "; the wizard is "
                                       << (GetForegroundWindow() == wizard.Window() ? "" : "not ")
                                       << "in front, and its thread's active window is "
                                       << (info.hwndActive == wizard.Window() ? "the wizard" : "another");
}

// Types the key and waits until the focus has come to `expected`.
::testing::AssertionResult TypeTo(Wizard& wizard, WORD key, int expected, bool shift = false) {
  if (!TypeKey(wizard.Window(), key, shift)) {
    return ::testing::AssertionFailure() << "the key " << key << " did not reach the wizard";
  }
  return FocusComes(wizard, expected);
}

// The wizard hides for its run and shows itself again. Under Wine a run of
// a moment can bring it back behind: the loss of the front from hiding
// arrives after it came back, at times even after the driver brought it
// forward. A person clicks the window then; so does the driver, until the
// wizard has stayed in front a moment. The focus must be on the page shown
// either way.
bool BackFromItsRun(Wizard& wizard) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!BringToFront(wizard.Window())) continue;
    Sleep(300);
    if (GetForegroundWindow() == wizard.Window()) return true;
  }
  return false;
}

// Types the key that ends the wizard and waits for its end. That late loss
// of the front can also come between bringing the wizard back and the key,
// which then reaches no window of it: a person presses again, and so does
// the driver, but only while the wizard still shows and is not in front. A
// key the wizard had and ignored still fails.
bool TypeToExit(Wizard& wizard, WORD key) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!TypeKey(wizard.Window(), key)) return false;
    if (wizard.WaitForExit(5000)) return true;
    if (!IsWindowVisible(wizard.Window()) || GetForegroundWindow() == wizard.Window()) {
      return wizard.WaitForExit();  // it had the key
    }
  }
  return false;
}

class Keyboard : public FreshMachineTest {};

}  // namespace

TEST_F(Keyboard, AWholeInstallationWithTheKeysAlone) {
  Wizard wizard(kDiscSetup);
  ASSERT_TRUE(wizard.WaitForPage(IDC_WELCOMTS));
  ASSERT_TRUE(FocusComes(wizard, IDC_EXECUTEEBOOKBTN));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_INSTALLEBOOKBTN));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_EXECUTEEBOOKBTN, true));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_INSTALLEBOOKBTN));
  ASSERT_TRUE(TypeKey(wizard.Window(), VK_RETURN));
  ASSERT_TRUE(wizard.WaitForPage(IDC_SELECTTS, 10000)) << "Enter did not press the install button";

  // The drive list has the focus; the arrow keys walk from C: to E:.
  ASSERT_TRUE(FocusComes(wizard, IDC_CDPATHCMB));
  const int drive = DriveIndex(wizard, L"E:\\");
  ASSERT_GT(drive, ComboSelection(wizard.Control(IDC_CDPATHCMB)));
  while (ComboSelection(wizard.Control(IDC_CDPATHCMB)) < drive) {
    const int before = ComboSelection(wizard.Control(IDC_CDPATHCMB));
    ASSERT_TRUE(TypeKey(wizard.Window(), VK_DOWN));
    ASSERT_TRUE(WaitUntil([&] { return ComboSelection(wizard.Control(IDC_CDPATHCMB)) == before + 1; }, 3000));
  }
  ASSERT_TRUE(WaitUntil([&] { return wizard.Text(IDC_INSTALLPATHEDT) == kInstalled; }, 3000))
      << U8(wizard.Text(IDC_INSTALLPATHEDT));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_SELPATHNEXTBTN));
  ASSERT_TRUE(TypeKey(wizard.Window(), VK_RETURN));
  ASSERT_TRUE(wizard.WaitForPage(IDC_FINISHTS, 120000)) << Describe(wizard.WaitForBox(0));
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));
  EXPECT_EQ(ReadBytes(kInstalled + L"\\" + kSampleEBook), ReadBytes(L"D:\\program\\" + kSampleEBook));

  // Space unticks the installer of the teaching aids; Enter finishes.
  ASSERT_TRUE(BackFromItsRun(wizard));
  ASSERT_TRUE(FocusComes(wizard, IDC_CREATEEBOOKSORTCUTCB));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_FINISHBTN, true));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_RUNINSTALLCB, true));
  ASSERT_TRUE(TypeKey(wizard.Window(), VK_SPACE));
  ASSERT_TRUE(WaitUntil([&] { return !IsChecked(wizard.Control(IDC_RUNINSTALLCB)); }, 3000));
  EXPECT_TRUE(IsChecked(wizard.Control(IDC_RUNEBOOKDESKCB)));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_FINISHBTN));
  ASSERT_TRUE(TypeToExit(wizard, VK_RETURN));
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  EXPECT_TRUE(WaitForMarker(L"數學遊戲樂園.exe", 10000));
  EXPECT_TRUE(FileExists(Desktop() + L"\\" + kSampleEBookShortcut + L".lnk"));
  Sleep(1000);
  EXPECT_FALSE(FileExists(MarkerFolder() + L"\\教具安裝.exe.txt")) << "the unticked installer ran";
}

TEST_F(Keyboard, AWholeRemovalWithTheKeysAlone) {
  const ShortcutFields remover = InstallSampleForRemoval();
  ASSERT_TRUE(remover.loaded);

  Wizard wizard(remover.target, remover.arguments);
  ASSERT_TRUE(wizard.WaitForPage(IDC_FIRSTTS));
  ASSERT_TRUE(FocusComes(wizard, IDC_BTNREMOVE));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_BTNCANCEL));
  ASSERT_TRUE(TypeTo(wizard, VK_TAB, IDC_BTNREMOVE, true));
  ASSERT_TRUE(TypeKey(wizard.Window(), VK_RETURN));
  ASSERT_TRUE(wizard.WaitForPage(IDC_SECONDTS)) << Describe(wizard.WaitForBox(0));
  EXPECT_TRUE(wizard.Boxes().empty()) << Describe(wizard.WaitForBox(0));

  ASSERT_TRUE(BackFromItsRun(wizard));
  ASSERT_TRUE(FocusComes(wizard, IDC_UNINSTALL_FINISHBTN));
  ASSERT_TRUE(TypeToExit(wizard, VK_SPACE));
  EXPECT_EQ(wizard.Program().ExitCode(), 0u);
  std::set<std::wstring> left = FilesBelow(kInstalled);
  EXPECT_TRUE(left.empty() || left == std::set<std::wstring>{L"setup.exe"}) << left.size() << " files left";
  EXPECT_FALSE(FileExists(Desktop() + L"\\" + kSampleEBookShortcut + L".lnk"));
  EXPECT_FALSE(FolderExists(Programs() + L"\\" + kSampleFolder));
}
