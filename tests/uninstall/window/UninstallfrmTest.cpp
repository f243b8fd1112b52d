// The uninstall window itself, created on a description written for each
// test and driven through its controls' IDs, as the automation does.
#include "uninstall/Uninstallfrm.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/Application.h"
#include "wizard/ControlIds.h"
#include "support/WindowTestSupport.h"
#include "support/TempFolder.h"
#include "base/Utf.h"

using window_test::BoxWatcher;
using window_test::FindById;
using window_test::IsShown;
using window_test::SeenBox;
using window_test::TextOf;

namespace {

// Each test gets a fresh application and temporary folder. TearDown fails the test with
// unexpected_'s report whenever that report is not empty.
class UninstallWindow : public ::testing::Test {
 protected:
  UninstallWindow() {
    app.Initialize();
    app.SetTitle(L"setup");
  }
  void TearDown() override {
    const std::string report = unexpected_.Report();
    EXPECT_TRUE(report.empty()) << report;
  }
  // The main form is cleared before the window is destroyed, so the application never holds a
  // pointer to a freed form.
  ~UninstallWindow() override {
    app.SetMainForm(nullptr);
    form.reset();
  }

  std::wstring Folder() const { return folder_.Path(); }

  // The description is written as UTF-8. When a subfolder is given, it is made first.
  void WriteDescription(const std::wstring& json, const std::wstring& subfolder = L"") {
    if (!subfolder.empty()) folder_.MakeFolder(subfolder);
    folder_.Write(subfolder.empty() ? L"qarn.mdb" : subfolder + L"\\qarn.mdb", WideToUtf8(json));
  }

  // Creates the window as the entry does for "remove <argument>", then
  // shows it. Without a runner the real removal run is used.
  void Open(const std::wstring& argument, RemovalRunner runner = nullptr) {
    form = runner ? std::make_unique<TForm2>(app, argument, std::move(runner))
                  : std::make_unique<TForm2>(app, argument);
    // On a load error the window is never made main or shown. Tests then check EndedByLoadError
    // and Terminated instead.
    if (form->EndedByLoadError()) return;
    app.SetMainForm(form.get());
    form->Show();
    app.ProcessMessages();
  }

  std::wstring Text(int id) const { return TextOf(FindById(form->Handle(), id)); }
  bool Shown(int id) const { return IsShown(form->Handle(), id); }
  void Click(int id) {
    window_test::ClickById(form->Handle(), id);
    app.ProcessMessages();
  }
  void Press(window_test::Key key) {
    window_test::PressKey(form->Handle(), key, [this] { app.ProcessMessages(); });
  }
  // Returns the ID of the focused control after each Tab step, or each Shift+Tab step when shift
  // is set.
  std::vector<int> TabWalk(size_t steps, bool shift = false) {
    return window_test::TabWalk(form->Handle(), steps, shift, [this] { app.ProcessMessages(); });
  }
  int FocusId() const { return ::GetDlgCtrlID(::GetFocus()); }

  window_test::UnexpectedBoxes unexpected_;
  gui::Application app;
  std::unique_ptr<TForm2> form;

 private:
  TempFolder folder_;
};

// Stands in for the removal run: it goes through the window's part of a run
// and notes what the window looked like.
struct WatchedRun {
  int runs = 0;
  bool hiddenDuringRun = false;
  std::wstring expanded;

  // form is captured by reference because it is still empty when Runner is called. Open assigns it
  // afterwards, and the lambda reads it only during the run.
  RemovalRunner Runner(std::unique_ptr<TForm2>& form) {
    // Goes through the run in the window's order: hide, note visibility, next page, expand the
    // placeholders, show again.
    return [this, &form](const TPackageInfo&, RemovalRunWindow& window) {
      ++runs;
      window.HideWindow();
      hiddenDuringRun = !form->Visible();
      window.NextPage();
      expanded = window.Expand(L"[app_path]|[CD]|[driver]|[folder]");
      window.ShowWindowAgain();
    };
  }
};

TEST_F(UninstallWindow, ALoadedDescriptionNamesTheProductAsStored) {
  WriteDescription(LR"({"app_caption":"數學 [title]","title":"[folder]/數學","folder":"Math"})");
  Open(Folder());

  // The caption and the title label keep [title] and [folder] as written, with no expansion. The
  // title gets only the prefix.
  EXPECT_EQ(TextOf(form->Handle()), L"數學 [title]");
  EXPECT_EQ(Text(IDC_TITLECXLBL), L"移除 [folder]/數學");
  EXPECT_EQ(Text(IDC_MSGCXLBL),
            L"這個精靈將自您的電腦移除題庫系統，\n按[移除]後執行移除\n按[取消]離開返安裝程式。");
  EXPECT_TRUE(Shown(IDC_FIRSTTS));
  EXPECT_FALSE(Shown(IDC_SECONDTS));
  EXPECT_TRUE(Shown(IDC_BTNREMOVE));
  EXPECT_TRUE(Shown(IDC_BTNCANCEL));
  EXPECT_EQ(Text(IDC_BTNREMOVE), L"移除");
  EXPECT_EQ(Text(IDC_BTNCANCEL), L"取消");
  EXPECT_EQ(Text(IDC_UNINSTALL_FINISHBTN), L"完成");
  EXPECT_EQ(Text(IDC_TITLE2CXLBL), L"反安裝成功");
  EXPECT_EQ(Text(IDC_MSG4CXLBL), L"請點選完成按鈕退出反安裝程序。");
  // rfind at position 0 returning 0 means the text starts with the version prefix; the number
  // itself is not checked.
  EXPECT_EQ(Text(IDC_UNINSTALL_VERSIONCXLBL).rfind(L"版本:", 0), 0u);
}

TEST_F(UninstallWindow, AFolderWithOrWithoutItsBackslashFindsTheDescription) {
  WriteDescription(LR"({"title":"數學"})");
  for (const std::wstring& argument : {Folder(), Folder() + L"\\"}) {
    Open(argument);
    EXPECT_EQ(Text(IDC_TITLECXLBL), L"移除 數學");
    EXPECT_EQ(TextOf(form->Handle()), L"禾嶺電子書反安裝程式");  // no app_caption
    // Each round starts a new window; the main form is cleared before the old one is destroyed.
    app.SetMainForm(nullptr);
    form.reset();
  }
}

TEST_F(UninstallWindow, WithoutADescriptionOnlyCancelIsOffered) {
  for (const wchar_t* description : {L"", L"[1, 2]", L"{\"title\": "}) {
    // The empty entry skips writing, so the first round has no file at all. Then come a JSON array
    // and cut-off JSON, each written over the last.
    if (*description) WriteDescription(description);
    Open(Folder());
    EXPECT_EQ(Text(IDC_TITLECXLBL), L"禾嶺反安裝精靈");
    EXPECT_EQ(Text(IDC_MSGCXLBL), L"發生錯誤，無法取得設定檔內容。\r\n請更新正確設定檔並重新執行。");
    EXPECT_FALSE(Shown(IDC_BTNREMOVE));
    EXPECT_TRUE(Shown(IDC_BTNCANCEL));
    EXPECT_EQ(TextOf(form->Handle()), L"禾嶺電子書反安裝程式");
    app.SetMainForm(nullptr);
    form.reset();
  }
}

TEST_F(UninstallWindow, ALoadErrorShowsTheWarningAndEndsWithoutAWindow) {
  std::vector<SeenBox> boxes;
  {
    BoxWatcher watcher;
    // A quoted folder is not a valid path, so the constructor itself shows the warning and ends
    // the program. The watcher's scope closes only after Take has collected the box.
    Open(L"\"" + Folder() + L"\"");
    boxes = watcher.Take();
  }
  EXPECT_TRUE(form->EndedByLoadError());
  EXPECT_TRUE(app.Terminated());
  EXPECT_FALSE(form->Visible());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"警告");
  EXPECT_EQ(boxes[0].text, L"錯誤(0)：Invalid characters in path\r\n將關閉程式。");
  EXPECT_FALSE(boxes[0].owned);
  EXPECT_FALSE(boxes[0].hasIcon);
}

TEST_F(UninstallWindow, RemoveRunsHiddenThenShowsTheFinishPage) {
  WriteDescription(LR"({"folder":"Math"})");
  WatchedRun watched;
  Open(Folder(), watched.Runner(form));
  Click(IDC_BTNREMOVE);

  EXPECT_EQ(watched.runs, 1);
  EXPECT_TRUE(watched.hiddenDuringRun);
  // [app_path] is the folder as given, [CD] nothing, [driver] its drive.
  EXPECT_EQ(watched.expanded, Folder() + L"||" + Folder().substr(0, 2) + L"|Math");
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(Shown(IDC_FIRSTTS));
  EXPECT_TRUE(Shown(IDC_SECONDTS));
  EXPECT_TRUE(Shown(IDC_UNINSTALL_FINISHBTN));
}

TEST_F(UninstallWindow, EscapeOnTheFirstPageCancelsAndNeverRemoves) {
  WriteDescription(LR"({"folder":"Math"})");
  WatchedRun watched;
  Open(Folder(), watched.Runner(form));

  Press({VK_ESCAPE});

  EXPECT_EQ(watched.runs, 0);
  EXPECT_TRUE(app.Terminated());
  EXPECT_FALSE(form->Visible());
}

TEST_F(UninstallWindow, WithoutADescriptionNothingStartsARemovalAndEscapeCancels) {
  WatchedRun watched;
  Open(Folder(), watched.Runner(form));

  // Clicking by ID reaches the hidden button, yet no run starts and the first page stays.
  Click(IDC_BTNREMOVE);  // hidden, yet reachable by automation
  EXPECT_TRUE(Shown(IDC_FIRSTTS));
  Press({VK_ESCAPE});

  EXPECT_EQ(watched.runs, 0);
  EXPECT_TRUE(app.Terminated());
}

TEST_F(UninstallWindow, EscapeOnTheFinishPageFinishes) {
  WriteDescription(LR"({"folder":"Math"})");
  WatchedRun watched;
  Open(Folder(), watched.Runner(form));
  Click(IDC_BTNREMOVE);
  ASSERT_TRUE(Shown(IDC_SECONDTS));
  EXPECT_FALSE(app.Terminated());

  Press({VK_ESCAPE});

  EXPECT_EQ(watched.runs, 1);
  EXPECT_TRUE(app.Terminated());
  EXPECT_FALSE(form->Visible());
}

TEST_F(UninstallWindow, TheKeyboardAloneRemovesWithTheDesignsTabOrder) {
  WriteDescription(LR"({"folder":"Math"})");
  WatchedRun watched;
  Open(Folder(), watched.Runner(form));
  ::SetForegroundWindow(form->Handle());
  app.ProcessMessages();
  ASSERT_EQ(FocusId(), IDC_BTNREMOVE);
  // The design's tab order cycles between the two buttons in both directions.
  EXPECT_EQ(TabWalk(2), (std::vector<int>{IDC_BTNCANCEL, IDC_BTNREMOVE}));
  EXPECT_EQ(TabWalk(2, true), (std::vector<int>{IDC_BTNCANCEL, IDC_BTNREMOVE}));
  Press({VK_RETURN});
  EXPECT_EQ(watched.runs, 1);
  ASSERT_TRUE(Shown(IDC_SECONDTS));

  // On the finish page the finish button gets focus and is the only tab stop.
  ASSERT_EQ(FocusId(), IDC_UNINSTALL_FINISHBTN);
  EXPECT_EQ(TabWalk(1), std::vector<int>{IDC_UNINSTALL_FINISHBTN});
  Press({VK_SPACE});
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(watched.runs, 1);
}

TEST_F(UninstallWindow, TheRealRunRemovesTheInstallFolderAndReportsItsErrors) {
  // [driver]/[folder] must name this test's folder: the folder is the rest
  // of its path after the drive.
  const std::wstring installed = Folder() + L"\\Math";
  // substr(3) drops a drive such as C:\. So installed C:\T\x\Math gives folder T/x/Math, and
  // [driver]/[folder] expands back to the install folder.
  std::wstring folder = installed.substr(3);
  for (wchar_t& c : folder) c = c == L'\\' ? L'/' : c;
  WriteDescription(L"{\"folder\":\"" + folder + LR"(","copy_files":["not an object"]})", L"Math");

  Open(installed);
  std::vector<SeenBox> boxes;
  {
    BoxWatcher watcher;
    Click(IDC_BTNREMOVE);
    boxes = watcher.Take();
  }
  // The broken entry ended the run before the install folder.
  ASSERT_EQ(boxes.size(), 1u);
  // The caption is the title set in the fixture's constructor.
  EXPECT_EQ(boxes[0].caption, L"setup");
  EXPECT_EQ(boxes[0].text.rfind(L"錯誤：", 0), 0u);
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(Shown(IDC_SECONDTS));
  // The bad copy_files entry stopped the run before the install folder was deleted, so it is still
  // there.
  EXPECT_NE(::GetFileAttributesW(installed.c_str()), INVALID_FILE_ATTRIBUTES);

  // A good description: the same window removes the folder and the
  // program can be started again on it.
  WriteDescription(L"{\"folder\":\"" + folder + L"\"}", L"Math");
  // A second window on the same folder and its new description.
  app.SetMainForm(nullptr);
  form.reset();
  Open(installed);
  Click(IDC_BTNREMOVE);
  EXPECT_EQ(::GetFileAttributesW(installed.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(Shown(IDC_SECONDTS));
}

TEST_F(UninstallWindow, PointingAtAButtonShowsTheHandOverTheWholeApplication) {
  WriteDescription(LR"({"folder":"Math"})");
  Open(Folder());
  for (const int id : {IDC_BTNREMOVE, IDC_BTNCANCEL, IDC_UNINSTALL_FINISHBTN}) {
    gui::Control* button = form->FindControlById(id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->onMouseEnter && button->onMouseLeave);
    // The handlers are called directly: entering a button sets the hand cursor for the
    // application, and leaving restores the arrow.
    button->onMouseEnter();
    EXPECT_EQ(app.GetScreenCursor(), gui::ScreenCursor::HandPoint) << id;
    button->onMouseLeave();
    EXPECT_EQ(app.GetScreenCursor(), gui::ScreenCursor::Arrow) << id;
  }
}

}  // namespace
