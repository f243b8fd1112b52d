// The install window itself, created on a description written for each test
// and driven through its controls' IDs, as the automation does.
#include "install/Installfrm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "gui/Application.h"
#include "wizard/ControlIds.h"
#include "support/WindowTestSupport.h"
#include "sysops/DiskSpace.h"
#include "install/InstallFlow.h"
#include "install/InstallationRun.h"
#include "support/FakeInstallSystem.h"
#include "package/PackageInfo.h"

using window_test::BoxWatcher;
using window_test::FindById;
using window_test::IsShown;
using window_test::SeenBox;
using window_test::TextOf;

namespace {

constexpr std::uint64_t GB = 1073741824;

// The description written as qarn.mdb before each window opens. The placeholders in it are
// expanded while the window is created, and exe_name ends in Games.exe, which gives the program
// box its derived name "Games".
const char kDescription[] = R"({
  "app_caption": "數學安裝精靈",
  "title": "數學",
  "folder": "Math",
  "ebook_sc": "[title]電子書",
  "ebook_exe": "[driver]/[folder]/Reader.exe",
  "font_installer": {"exe_file": "[CD]/Fonts/FontSetup.exe", "exe_params": "/s [folder]", "exe_show": "true"},
  "exe_name": "[app_path]Games.exe",
  "install_exe_name": "[driver]/Tools/Setup2.exe",
  "install_exe_name_on_ui": "教具安裝",
  "required_size": 2
})";

// The folder name includes the process id and the test name, so concurrent runs and separate tests
// each get their own folder. An existing folder is simply reused.
std::wstring MakeTemporaryFolder(const std::wstring& name) {
  wchar_t base[MAX_PATH + 1] = {};
  ::GetTempPathW(MAX_PATH, base);
  std::wstring folder = std::wstring(base) + L"qarn-form-" + std::to_wstring(::GetCurrentProcessId()) +
                        L"-" + name;
  ::CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::wstring CurrentTestName() {
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::wstring(name.begin(), name.end());  // test names are ASCII
}

class InstallWindow : public ::testing::Test {
 protected:
  // The temporary folder is made in the initializer list, before the application is initialised
  // and titled. The title "setup" reappears later as the caption of plain message boxes.
  InstallWindow() : folder_(MakeTemporaryFolder(CurrentTestName())) {
    app.Initialize();
    app.SetTitle(L"setup");
  }
  // Any text reported by unexpected_ fails the test, so a message box that no test waited for
  // cannot pass unnoticed.
  void TearDown() override {
    const std::string report = unexpected_.Report();
    EXPECT_TRUE(report.empty()) << report;
  }
  // The main form is cleared before the form is freed, so the application never points at a
  // destroyed window. The folder can be removed only after the description file inside it is
  // deleted.
  ~InstallWindow() override {
    app.SetMainForm(nullptr);
    form.reset();
    ::DeleteFileW(Description().c_str());
    ::RemoveDirectoryW(folder_.c_str());
  }

  std::wstring Description() const { return folder_ + L"\\qarn.mdb"; }

  // Creates the window the way the entry does, then shows it.
  void Open(const std::string& description, const std::wstring& folder = L"") {
    // An empty description writes no file, so the window finds no qarn.mdb and takes its error
    // path.
    if (!description.empty()) {
      FILE* file = _wfopen(Description().c_str(), L"wb");
      ASSERT_NE(file, nullptr);
      fwrite(description.data(), 1, description.size(), file);
      fclose(file);
    }
    InstallFormEnvironment environment;
    // The window takes its program path from here; a different folder moves where the description
    // is looked for, while the file is always written to folder_.
    environment.programPath = (folder.empty() ? folder_ : folder) + L"\\setup.exe";
    auto fake = std::make_unique<FakeInstallSystem>();
    // The raw pointer stays usable after the unique_ptr is moved into the environment, because the
    // form then owns the fake. It is valid only for as long as that form lives.
    system = fake.get();
    // Free space is keyed by drive and total free bytes by drive root. C: holds 1536 bytes, which
    // is too few for the description's required_size of 2, while E: holds 7 GB, which is enough.
    system->free = {{L"C:", 1536}, {L"E:", 7 * GB}};
    system->totalFree = {{L"C:\\", 1536}, {L"E:\\", 7 * GB}};
    environment.system = std::move(fake);
    // Takes the place of the installation run. It counts runs, records whether the form was hidden
    // while the run had hidden it, and records which install drive the run read from the window.
    environment.runInstallation = [this](const TPackageInfo&, InstallRunWindow& window) {
      ++runs;
      window.HideWindow();
      hiddenDuringRun = !form->Visible();
      driveOfRun = window.Members().installDrive;
      window.ShowWindowAgain();
    };
    form = std::make_unique<TForm1>(app, std::move(environment));
    // A load error has already ended the application, so the form is neither made the main form
    // nor shown.
    if (form->EndedByLoadError()) return;
    app.SetMainForm(form.get());
    form->Show();
    // Pending messages are handled so the shown window is fully set up before the test queries it.
    app.ProcessMessages();
  }

  // A control of a page not shown yet gets its window when asked for it.
  HWND Control(int id) const {
    // Controls on pages not shown yet may have no window until MakeWindow makes one; everything
    // else is found by its ID under the form.
    if (gui::Control* control = form->FindControlById(id)) return control->MakeWindow();
    return FindById(form->Handle(), id);
  }
  std::wstring Text(int id) const { return TextOf(Control(id)); }
  bool Shown(int id) const { return IsShown(form->Handle(), id); }
  void Click(int id) { window_test::ClickById(form->Handle(), id); }
  bool Checked(int id) const { return ::SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // Returns -1 when no entry is selected, matching CB_GETCURSEL.
  int Selected() const { return static_cast<int>(::SendMessageW(Control(IDC_CDPATHCMB), CB_GETCURSEL, 0, 0)); }
  // As the user does it: pick the entry, then the list tells its parent.
  void ChooseDrive(int index) {
    // CB_SETCURSEL on its own sends no CBN_SELCHANGE, so the notification a user's pick would
    // cause is sent to the parent by hand.
    HWND list = Control(IDC_CDPATHCMB);
    ::SendMessageW(list, CB_SETCURSEL, index, 0);
    ::SendMessageW(::GetParent(list), WM_COMMAND, MAKEWPARAM(IDC_CDPATHCMB, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
  }
  void Press(window_test::Key key) {
    // Messages are pumped while the key goes in, so its effect has happened by the time Press
    // returns.
    window_test::PressKey(form->Handle(), key, [this] { app.ProcessMessages(); });
  }
  std::vector<int> TabWalk(size_t steps, bool shift = false) {
    return window_test::TabWalk(form->Handle(), steps, shift, [this] { app.ProcessMessages(); });
  }
  int FocusId() const { return ::GetDlgCtrlID(::GetFocus()); }
  // Welcome page, then the select page with the given list index, then Next. On E: every check
  // passes and the installation runs.
  void GoToFinishOn(int drive) {
    Click(IDC_INSTALLEBOOKBTN);
    ChooseDrive(drive);
    Click(IDC_SELPATHNEXTBTN);
  }

  // Declared before app and form, so it is constructed first and watches from the moment the
  // window is created.
  window_test::UnexpectedBoxes unexpected_;
  gui::Application app;
  std::unique_ptr<TForm1> form;
  FakeInstallSystem* system = nullptr;
  int runs = 0;
  bool hiddenDuringRun = false;
  std::wstring driveOfRun;  // the install drive the run reads from the window

 private:
  std::wstring folder_;
};

}  // namespace

TEST_F(InstallWindow, OpensOnTheWelcomePageWithTheDescriptionsCaption) {
  Open(kDescription);
  EXPECT_TRUE(Shown(IDC_WELCOMTS));
  EXPECT_FALSE(Shown(IDC_SELECTTS));
  EXPECT_EQ(TextOf(form->Handle()), L"數學安裝精靈");
  EXPECT_FALSE(Shown(IDC_MERRLABEL));
  for (int id : {IDC_EXECUTEEBOOKBTN, IDC_INSTALLEBOOKBTN, IDC_INSTALLFONTBTN, IDC_QUITBTN}) {
    EXPECT_TRUE(Shown(id)) << id;
  }
  // Spoken names of the picture buttons.
  EXPECT_EQ(Text(IDC_INSTALLEBOOKBTN), L"安裝");
  EXPECT_EQ(Text(IDC_EXECUTEEBOOKBTN), L"開啟電子書");
  EXPECT_EQ(Text(IDC_INSTALLFONTBTN), L"安裝字型");
  EXPECT_EQ(Text(IDC_QUITBTN), L"離開");
  // The version in the bottom right corner, 30 pixels in.
  EXPECT_EQ(Text(IDC_VERSIONCXLBL), L"版本:1.0.4.0");
  RECT label;
  ::GetWindowRect(Control(IDC_VERSIONCXLBL), &label);
  ::MapWindowPoints(HWND_DESKTOP, form->Handle(), reinterpret_cast<POINT*>(&label), 2);
  EXPECT_EQ(label.right, 794 - 30);
  EXPECT_EQ(label.bottom, 622 - 30);
}

// With no app_caption the design's own caption stays, and with no font_installer the font button
// is hidden.
TEST_F(InstallWindow, WithoutFontInstallerOrCaptionTheDesignStays) {
  Open(R"({"title": "數學"})");
  EXPECT_EQ(TextOf(form->Handle()), L"禾嶺安裝精靈");
  EXPECT_FALSE(Shown(IDC_INSTALLFONTBTN));
  EXPECT_TRUE(Shown(IDC_INSTALLEBOOKBTN));
}

TEST_F(InstallWindow, WithoutADescriptionShowsTheErrorAndOnlyFontAndQuit) {
  Open("");
  EXPECT_TRUE(Shown(IDC_WELCOMTS));
  EXPECT_TRUE(Shown(IDC_MERRLABEL));
  EXPECT_EQ(Text(IDC_MERRLABEL), L"發生錯誤，無法取得設\r\n定檔內容。請更新正確\r\n設定檔並重新執行。");
  EXPECT_FALSE(Shown(IDC_INSTALLEBOOKBTN));
  EXPECT_FALSE(Shown(IDC_EXECUTEEBOOKBTN));
  EXPECT_TRUE(Shown(IDC_INSTALLFONTBTN));
  EXPECT_TRUE(Shown(IDC_QUITBTN));
  EXPECT_EQ(TextOf(form->Handle()), L"禾嶺安裝精靈");
  BoxWatcher boxes;
  Click(IDC_INSTALLFONTBTN);  // no font installer: nothing at all
  EXPECT_TRUE(system->opened.empty());
  EXPECT_TRUE(boxes.Take().empty());
}

// The quote characters in the folder make path joining throw "Invalid characters in path". The
// load shows that message in an unowned warning box and ends the application before the window is
// ever shown.
TEST_F(InstallWindow, AnErrorWhileLoadingEndsTheProgramWithoutTheWindow) {
  BoxWatcher boxes;
  Open(kDescription, L"C:\\\"quoted\"");
  const auto seen = boxes.Take();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, L"警告");
  EXPECT_EQ(seen[0].text, L"錯誤(0)：Invalid characters in path\r\n將關閉程式。");
  EXPECT_FALSE(seen[0].owned);
  EXPECT_TRUE(form->EndedByLoadError());
  EXPECT_TRUE(app.Terminated());
  EXPECT_FALSE(form->Visible());
}

TEST_F(InstallWindow, WelcomeToSelectAndBackAgain) {
  Open(kDescription);
  Click(IDC_INSTALLEBOOKBTN);
  EXPECT_TRUE(Shown(IDC_SELECTTS));
  EXPECT_FALSE(Shown(IDC_WELCOMTS));
  // Three entries: the blank lead entry plus the drives C: and E: that the fake system reports.
  EXPECT_EQ(::SendMessageW(Control(IDC_CDPATHCMB), CB_GETCOUNT, 0, 0), 3);
  // The first drive, C:, is selected at once, so the path and disk-space texts are filled in
  // without a choice.
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Text(IDC_INSTALLPATHEDT), L"C:\\Math");
  EXPECT_EQ(Text(IDC_LBLDISKSPACE), FreeSpaceText(FormatByteSize(1536)));
  // The path box is disabled; it only shows the destination that will be used.
  EXPECT_FALSE(::IsWindowEnabled(Control(IDC_INSTALLPATHEDT)));

  ChooseDrive(2);
  EXPECT_EQ(Text(IDC_INSTALLPATHEDT), L"E:\\Math");
  EXPECT_EQ(Text(IDC_LBLDISKSPACE), FreeSpaceText(FormatByteSize(7 * GB)));
  ChooseDrive(0);  // the blank entry leaves both texts alone
  EXPECT_EQ(Text(IDC_INSTALLPATHEDT), L"E:\\Math");

  Click(IDC_SELPATHRETURNBTN);
  EXPECT_TRUE(Shown(IDC_WELCOMTS));
  Click(IDC_INSTALLEBOOKBTN);
  EXPECT_TRUE(Shown(IDC_SELECTTS));
  EXPECT_EQ(Selected(), 1);  // refilled, the earlier choice dropped
  EXPECT_EQ(Text(IDC_INSTALLPATHEDT), L"C:\\Math");
  EXPECT_EQ(runs, 0);
}

// Each case ends in exactly one box with no run. The first four refusals keep the select page. An
// unchosen blank entry also stays, with a box captioned with the application title. C: passes the
// destination checks but not the size check, which goes back to the welcome page.
TEST_F(InstallWindow, EachRefusalShowsItsMessageAndKeepsTheSelectPage) {
  struct Case {
    const char* name;
    int drive;
    void (*arrange)(FakeInstallSystem&);
    std::wstring caption;
    std::wstring text;
    int pageAfter;
  } cases[] = {
      {"CD-ROM", 2, [](FakeInstallSystem& s) { s.cdroms.insert(L"E:"); }, L"警告",
       L"指定路徑為光碟機，請選擇其他安裝位置。", IDC_SELECTTS},
      {"read-only", 2, [](FakeInstallSystem& s) { s.readOnly.insert(L"E:"); }, L"警告",
       L"指定路徑為唯讀，請選擇其他安裝位置。", IDC_SELECTTS},
      {"no free space", 2, [](FakeInstallSystem& s) { s.free[L"E:"] = 0; }, L"警告",
       L"指定路徑空間不足，請選擇其他安裝位置。", IDC_SELECTTS},
      {"e-book running", 2,
       [](FakeInstallSystem& s) {
         s.running.insert(L"E:\\Math\\Reader.exe");
         s.inUse.insert(L"E:\\Math\\Reader.exe");
       },
       L"警告", L"發現E:\\Math\\Reader.exe運行中，請先關閉該程式。", IDC_SELECTTS},
      {"blank entry", 0, [](FakeInstallSystem&) {}, L"setup", L"請選取安裝磁碟", IDC_SELECTTS},
      {"not enough space", 1, [](FakeInstallSystem&) {}, L"setup",
       L"磁碟空間不足，請清除空間之後再行安裝", IDC_WELCOMTS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass opens a fresh window and a fresh fake, so the arrangement has to come after Open.
    Open(kDescription);
    c.arrange(*system);
    Click(IDC_INSTALLEBOOKBTN);
    ChooseDrive(c.drive);
    BoxWatcher boxes;
    Click(IDC_SELPATHNEXTBTN);
    const std::vector<SeenBox> seen = boxes.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, c.caption);
    EXPECT_EQ(seen[0].text, c.text);
    EXPECT_TRUE(Shown(c.pageAfter));
    EXPECT_EQ(runs, 0);
    // The main form is cleared before the next Open replaces the form, for the same reason as in
    // the destructor.
    app.SetMainForm(nullptr);
  }
}

TEST_F(InstallWindow, TheFinishPageOffersWhatTheDescriptionNames) {
  Open(kDescription);
  system->running.insert(L"E:\\Math\\Reader.exe");  // started elsewhere: its file is free
  GoToFinishOn(2);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(hiddenDuringRun);
  EXPECT_EQ(driveOfRun, L"E:") << "the select page chose the drive the run installs on";
  const std::wstring inUseQuestion = L"in use E:\\Math\\Reader.exe";
  // The in-use question comes once, so the destination is not checked again during the run.
  EXPECT_EQ(std::count(system->asked.begin(), system->asked.end(), inUseQuestion), 1);
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(Shown(IDC_FINISHTS));
  EXPECT_EQ(Text(IDC_CREATEEBOOKSORTCUTCB), L"在桌面建立[數學]捷徑");
  EXPECT_EQ(Text(IDC_RUNEBOOKDESKCB), L"開啟[Games]");  // derived from the program
  EXPECT_EQ(Text(IDC_RUNINSTALLCB), L"安裝[教具安裝]");
  for (int id : {IDC_CREATEEBOOKSORTCUTCB, IDC_RUNEBOOKDESKCB, IDC_RUNINSTALLCB, IDC_FINISHBTN}) {
    EXPECT_TRUE(Shown(id)) << id;
  }
  for (int id : {IDC_CREATEEBOOKSORTCUTCB, IDC_RUNEBOOKDESKCB, IDC_RUNINSTALLCB}) {
    EXPECT_TRUE(Checked(id)) << id;
  }
  EXPECT_EQ(Text(IDC_FINISHBTN), L"完成");
}

TEST_F(InstallWindow, FinishCreatesTheShortcutStartsTheTickedProgramsAndEnds) {
  Open(kDescription);
  // Expanded while the window was created: [driver] is C: there.
  system->files = {L"C:\\Tools\\Setup2.exe"};
  GoToFinishOn(2);
  ASSERT_TRUE(Shown(IDC_FINISHTS));
  Click(IDC_RUNEBOOKDESKCB);  // untick; its program is missing anyway
  Click(IDC_FINISHBTN);
  ASSERT_EQ(system->links.size(), 1u);
  EXPECT_EQ(system->links[0].target, L"E:\\Math\\Reader.exe");
  EXPECT_EQ(system->links[0].workingFolder, L"E:\\Math\\");
  // The link name keeps "[title]": expansion fills [title] before [ebook_sc], so the "[title]"
  // that ebook_sc inserts is never expanded.
  EXPECT_EQ(system->links[0].file, L"C:\\Users\\reader\\Desktop\\[title]電子書.lnk");
  EXPECT_EQ(system->links[0].arguments, L"");
  ASSERT_EQ(system->started.size(), 1u);
  // Only the setup program's file exists, and it is started shown.
  EXPECT_EQ(system->started[0], std::make_pair(std::wstring(L"C:\\Tools\\Setup2.exe"), SW_SHOW));
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(app.Terminated());
}

// Without exe_name or install_exe_name both program boxes stay hidden. With the shortcut box
// unticked, Finish creates no link and starts nothing.
TEST_F(InstallWindow, WithoutProgramsTheFinishPageShowsOnlyTheShortcutBox) {
  Open(R"({"title": "數學", "folder": "Math"})");
  GoToFinishOn(2);
  ASSERT_TRUE(Shown(IDC_FINISHTS));
  EXPECT_TRUE(Shown(IDC_CREATEEBOOKSORTCUTCB));
  EXPECT_TRUE(Shown(IDC_FINISHBTN));
  EXPECT_FALSE(Shown(IDC_RUNEBOOKDESKCB));
  EXPECT_FALSE(Shown(IDC_RUNINSTALLCB));
  Click(IDC_CREATEEBOOKSORTCUTCB);
  Click(IDC_FINISHBTN);
  EXPECT_TRUE(system->links.empty());
  EXPECT_TRUE(system->started.empty());
}

TEST_F(InstallWindow, EscapeNeverStartsAnInstallation) {
  Open(kDescription);
  Press({VK_ESCAPE});
  EXPECT_TRUE(Shown(IDC_WELCOMTS));  // nothing on the welcome page
  Click(IDC_INSTALLEBOOKBTN);
  Press({VK_ESCAPE});
  EXPECT_TRUE(Shown(IDC_WELCOMTS));  // back, as selPathReturnBTN
  EXPECT_EQ(runs, 0);
  GoToFinishOn(2);
  ASSERT_TRUE(Shown(IDC_FINISHTS));
  Press({VK_ESCAPE});  // as finishBTN
  EXPECT_EQ(system->links.size(), 1u);
  EXPECT_TRUE(app.Terminated());
}

// Without a mouse: Tab in the design's order on every page, Enter and
// Space on the focused button, the arrow keys in the drive list.
TEST_F(InstallWindow, TheKeyboardAloneInstallsWithTheDesignsTabOrder) {
  Open(kDescription);
  system->files = {L"C:\\Tools\\Setup2.exe"};
  ::SetForegroundWindow(form->Handle());
  app.ProcessMessages();
  // Focus starts on the open-e-book button, and Tab cycles through the four buttons back to it.
  ASSERT_EQ(FocusId(), IDC_EXECUTEEBOOKBTN);
  EXPECT_EQ(TabWalk(4), (std::vector<int>{IDC_INSTALLEBOOKBTN, IDC_INSTALLFONTBTN, IDC_QUITBTN,
                                          IDC_EXECUTEEBOOKBTN}));
  EXPECT_EQ(TabWalk(3, true), (std::vector<int>{IDC_QUITBTN, IDC_INSTALLFONTBTN, IDC_INSTALLEBOOKBTN}));
  // The backward walk ends on the install button, so Enter presses it.
  Press({VK_RETURN});
  ASSERT_TRUE(Shown(IDC_SELECTTS));

  // The select page puts focus in the drive list, where the arrow keys move between drives and
  // fire the same change as a pick.
  ASSERT_EQ(FocusId(), IDC_CDPATHCMB);
  Press({VK_DOWN});  // from C: to E:
  EXPECT_EQ(Text(IDC_INSTALLPATHEDT), L"E:\\Math");
  // The path shows what will happen; it takes no input and no focus.
  EXPECT_EQ(TabWalk(3), (std::vector<int>{IDC_SELPATHNEXTBTN, IDC_SELPATHRETURNBTN, IDC_CDPATHCMB}));
  EXPECT_EQ(runs, 0);
  // Tab moves from the list to Next, and Space presses it, which runs the installation on E:.
  Press({VK_TAB});
  Press({VK_SPACE});
  ASSERT_TRUE(Shown(IDC_FINISHTS));
  EXPECT_EQ(runs, 1);

  ASSERT_EQ(FocusId(), IDC_CREATEEBOOKSORTCUTCB);
  EXPECT_EQ(TabWalk(4), (std::vector<int>{IDC_RUNEBOOKDESKCB, IDC_RUNINSTALLCB, IDC_FINISHBTN,
                                          IDC_CREATEEBOOKSORTCUTCB}));
  Press({VK_TAB});
  Press({VK_SPACE});  // untick opening the program
  EXPECT_FALSE(Checked(IDC_RUNEBOOKDESKCB));
  EXPECT_EQ(TabWalk(2), (std::vector<int>{IDC_RUNINSTALLCB, IDC_FINISHBTN}));
  // The walk ends on Finish, so Enter creates the link and starts only the still-ticked setup
  // program.
  Press({VK_RETURN});
  EXPECT_EQ(system->links.size(), 1u);
  ASSERT_EQ(system->started.size(), 1u);
  EXPECT_EQ(system->started[0].first, L"C:\\Tools\\Setup2.exe");
  EXPECT_TRUE(app.Terminated());
}

// Deactivating, reactivating and calling FormActivate directly must all leave the select page in
// place, so the setup tied to activation happens only on the first activation.
TEST_F(InstallWindow, ActivationSetsUpOnlyOnce) {
  Open(kDescription);
  Click(IDC_INSTALLEBOOKBTN);
  ::SendMessageW(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  ::SendMessageW(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  form->FormActivate();
  EXPECT_TRUE(Shown(IDC_SELECTTS));
}

TEST_F(InstallWindow, WelcomeLaunchers) {
  Open(kDescription);
  // The e-book opener resolves to this bare file name, and each click starts it hidden, once per
  // click.
  system->files = {L"OpenEBook.exe"};
  Click(IDC_EXECUTEEBOOKBTN);
  Click(IDC_EXECUTEEBOOKBTN);
  EXPECT_EQ(system->started, (std::vector<std::pair<std::wstring, int>>{{L"OpenEBook.exe", SW_HIDE},
                                                                         {L"OpenEBook.exe", SW_HIDE}}));
  Click(IDC_INSTALLFONTBTN);  // no such file: nothing
  EXPECT_TRUE(system->opened.empty());

  wchar_t temp[MAX_PATH + 1] = {};
  ::GetTempPathW(MAX_PATH, temp);
  // [CD] is the drive of the program folder, which lies under the temporary path, so the font
  // installer is sought at that drive's \Fonts\FontSetup.exe.
  const std::wstring fontSetup = std::wstring(temp).substr(0, 2) + L"\\Fonts\\FontSetup.exe";
  system->files.insert(fontSetup);
  Click(IDC_INSTALLFONTBTN);
  ASSERT_EQ(system->opened.size(), 1u);
  EXPECT_EQ(system->opened[0].file, fontSetup);
  // "/s [folder]" arrives as "\s Math": expansion turns the slash into a backslash and fills in
  // the folder.
  EXPECT_EQ(system->opened[0].parameters, L"\\s Math");
  EXPECT_EQ(system->opened[0].show, SW_SHOW);
  EXPECT_TRUE(Shown(IDC_WELCOMTS));
}

TEST_F(InstallWindow, AFontInstallerThatIsNoObjectDoesNothing) {
  // A font_installer given as a string rather than an object still shows the button, but clicking
  // does nothing, even though both spellings of the file exist.
  Open(R"({"font_installer": "Fonts/FontSetup.exe"})");
  system->files = {L"Fonts\\FontSetup.exe", L"Fonts/FontSetup.exe"};
  EXPECT_TRUE(Shown(IDC_INSTALLFONTBTN));
  BoxWatcher boxes;
  Click(IDC_INSTALLFONTBTN);
  EXPECT_TRUE(system->opened.empty());
  EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(InstallWindow, PointingAtAButtonOrTheDriveListShowsTheHand) {
  Open(kDescription);
  // The finish button belongs to a page not shown yet; Control makes its window so the pointer can
  // be tested there too.
  for (int id : {IDC_INSTALLEBOOKBTN, IDC_QUITBTN, IDC_CDPATHCMB, IDC_FINISHBTN}) {
    ::SendMessageW(Control(id), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(app.GetScreenCursor(), gui::ScreenCursor::HandPoint) << id;
    ::SendMessageW(Control(id), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(app.GetScreenCursor(), gui::ScreenCursor::Arrow) << id;
  }
}

TEST_F(InstallWindow, QuitEndsTheProgram) {
  Open(kDescription);
  Click(IDC_QUITBTN);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(app.Terminated());
}
