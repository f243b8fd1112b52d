/*
 * Builds a Form from FormSettings and a FormDesign whose rows name each control's parent, and
 * checks what the form then does. Controls are reached by name and kind through Get. A page not
 * shown first gets its windows only when it is first shown or one of its controls needs a window.
 * Page changes move the focus and the decoded pictures, and Escape clicks a cancel button. A
 * handler's exception is shown in a box, and closing the main form ends the application.
 */
#include "gui/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/CheckBox.h"
#include "gui/Containers.h"
#include "gui/Dialogs.h"
#include "gui/DropDownList.h"
#include "gui/Label.h"
#include "gui/PictureBox.h"
#include "gui/PictureButton.h"
#include "support/WindowTestSupport.h"
#include "base/QarnError.h"

using namespace gui;
using window_test::BoxWatcher;
using window_test::FindById;
using window_test::TextOf;

namespace {

// A button built with this table reports no pictures and draws itself plainly.
const ButtonImages kNoPictures{9001, 3, {0, 1, 2, 0, 0}};

FormSettings TestFormSettings() {
  FormSettings row;
  row.caption = L"測試視窗";
  row.clientWidth = 794;
  row.clientHeight = 622;
  row.colour = RGB(255, 251, 240);
  row.font = FontSpec{L"Tahoma", 19};
  return row;
}

FormDesign TestDesign() {
  // The second page is active, so the first page's controls start without windows. hiddenCancel is
  // a cancel button that Escape must pass over.
  return {
      PageControlRow(L"pages", 100),
      PageRow(L"first", 101, L"pages"),
      PageRow(L"second", 102, L"pages", kActivePage),
      PanelRow(L"panel1", 110, L"first"),
      PictureRow(L"backdrop", 111, L"panel1", 9000),
      PictureButtonRow(L"go", 112, L"panel1", {10, 10, 184, 60}, L"下一步", kNoPictures),
      LabelRow(L"note", 113, L"panel1", {10, 100, 0, 0}, L"說明", {L"微軟正黑體", 27}, RGB(255, 0, 0),
               kAutoSize),
      CheckBoxRow(L"tick", 114, L"panel1", {10, 200, 300, 62},
                  L"在桌面建立一個很長很長的捷徑名稱以便換行顯示", {L"Tahoma", 24}, kChecked),
      DropDownListRow(L"list", 115, L"panel1", {10, 300, 50, 0}),
      EditBoxRow(L"path", 116, L"panel1", {100, 300, 400, 27}, kDisabled),
      PictureButtonRow(L"back", 117, L"panel1", {200, 400, 184, 60}, L"上一步", kNoPictures, kCancel),
      PanelRow(L"panel2", 120, L"second"),
      PictureButtonRow(L"hiddenCancel", 121, L"panel2", {10, 10, 184, 60}, L"取消", kNoPictures,
                       kCancel | kHidden),
      PictureButtonRow(L"done", 122, L"panel2", {200, 400, 184, 60}, L"完成", kNoPictures, kCancel),
  };
}

class FormTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so app exists before form takes it, and Initialize
  // runs only after the form is made.
  FormTest() : form(app, TestFormSettings(), TestDesign()) {
    app.Initialize();
    app.SetTitle(L"測試程式");
    app.SetMainForm(&form);
  }
  void TearDown() override {
    const std::string report = unexpected_.Report();
    EXPECT_TRUE(report.empty()) << report;
  }
  // Clears the main form before the members are destroyed, form first and app after it.
  ~FormTest() override { app.SetMainForm(nullptr); }

  // The child window of that ID, once every page has its windows.
  HWND Child(int id) {
    // Makes the windows of every pending page first, so IDs on the page not shown are found too.
    form.CreatePendingControls();
    return FindById(form.Handle(), id);
  }
  void Press(window_test::Key key) {
    window_test::PressKey(form.Handle(), key, [this] { app.ProcessMessages(); });
  }

  window_test::UnexpectedBoxes unexpected_;
  Application app;
  Form form;
};

}  // namespace

TEST_F(FormTest, IsAFixedCentredDialogOfTheDesignedClientSize) {
  EXPECT_EQ(form.ClientWidth(), 794);
  EXPECT_EQ(form.ClientHeight(), 622);
  const LONG style = ::GetWindowLongW(form.Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);  // the close box
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  RECT frame;
  ::GetWindowRect(form.Handle(), &frame);
  EXPECT_NEAR((frame.left + frame.right) / 2, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_EQ(TextOf(form.Handle()), L"測試視窗");
}

TEST_F(FormTest, EveryRowIsAChildWindowWithItsIdAndCaption) {
  for (const ControlRow& row : TestDesign()) {
    HWND child = Child(row.id);
    ASSERT_NE(child, nullptr) << row.id;
    EXPECT_EQ(&form.Get<Control>(row.name), Control::FromHandle(child));
    // A drop-down list's window text is not compared with its row's caption.
    if (row.kind != ControlKind::DropDownList) {
      EXPECT_EQ(TextOf(child), row.caption) << row.id;
    }
  }
  // Get throws when the name belongs to another kind (note is a Label) or to no control at all.
  EXPECT_THROW(form.Get<PictureButton>(L"note"), QarnError);
  EXPECT_THROW(form.Get<Label>(L"nothing"), QarnError);
  // Pictures lie beneath the controls of their panel.
  EXPECT_EQ(::GetWindow(Child(111), GW_HWNDNEXT), nullptr);
  EXPECT_EQ(Form::FromHandle(form.Handle()), &form);
  // A window the layer did not make (it goes with the form) is none of its.
  HWND stranger = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, form.Handle(), nullptr,
                                    nullptr, nullptr);
  ASSERT_NE(stranger, nullptr);
  // Only windows the layer made map back to it: a foreign child gives null for both, and a
  // control's window is no Form.
  EXPECT_EQ(Control::FromHandle(stranger), nullptr);
  EXPECT_EQ(Form::FromHandle(stranger), nullptr);
  EXPECT_EQ(Form::FromHandle(Child(112)), nullptr);
}

// The page shown first is on screen before the others cost a window; they
// have theirs when their page is first shown, or when one of them is asked.
TEST_F(FormTest, ControlsOfALaterPageGetTheirWindowsWhenItIsFirstShown) {
  auto& go = form.Get<PictureButton>(L"go");  // on the page not shown first
  // go lies on the first page, which is not active, so it waits. done is on the active page and
  // has its window from the start.
  EXPECT_TRUE(go.Pending());
  EXPECT_FALSE(go.Showing());
  EXPECT_FALSE(form.Get<PictureButton>(L"done").Pending());
  EXPECT_NE(FindById(form.Handle(), 122), nullptr);
  // Neither this call nor Show makes the first page's windows, as the loop below checks.
  form.Get<DropDownList>(L"list").Clear();  // nothing to clear yet: no window for it
  form.Show();
  for (int id : {101, 110, 111, 112, 113, 114, 115, 116, 117}) {
    EXPECT_EQ(FindById(form.Handle(), id), nullptr) << id;
  }

  // Showing the page makes all of its controls at once.
  form.Get<PageControl>(L"pages").SetActivePage(form.Get<Page>(L"first"));
  for (int id : {101, 110, 111, 112, 113, 114, 115, 116, 117}) {
    EXPECT_NE(FindById(form.Handle(), id), nullptr) << id;
    EXPECT_FALSE(form.FindControlById(id)->Pending()) << id;
  }
  EXPECT_EQ(::GetWindow(FindById(form.Handle(), 111), GW_HWNDNEXT), nullptr);  // the picture beneath
  EXPECT_TRUE(go.Showing());
  EXPECT_FALSE(::IsWindowVisible(FindById(form.Handle(), 102)));  // the page left
  EXPECT_EQ(TextOf(FindById(form.Handle(), 114)), L"在桌面建立一個很長很長的捷徑名稱以便換行顯示");
}

TEST_F(FormTest, APendingControlAskedForItsWindowGetsItAtOnce) {
  auto& tick = form.Get<CheckBox>(L"tick");
  // Setting a caption needs the window, so the whole page is created, not only the checkbox.
  tick.SetCaption(L"勾選");
  EXPECT_FALSE(tick.Pending());
  EXPECT_EQ(TextOf(FindById(form.Handle(), 114)), L"勾選");
  EXPECT_NE(FindById(form.Handle(), 117), nullptr);  // the others of its page came along
}

// Asking is not changing: a control waiting for its page answers from its
// design, and the answers stay the same once its window is made.
TEST_F(FormTest, AControlWaitingForItsPageAnswersWithoutAWindow) {
  auto& tick = form.Get<CheckBox>(L"tick");
  auto& list = form.Get<DropDownList>(L"list");
  // Read before and after the windows exist. The design gives a visible, enabled checkbox, a
  // disabled path, a hidden first page, and an empty list with no selection (-1 and empty text).
  const auto answers = [&] {
    return std::vector<std::wstring>{
        tick.Caption(),
        std::to_wstring(tick.Visible()),
        std::to_wstring(tick.Enabled()),
        std::to_wstring(form.Get<Control>(L"path").Enabled()),
        std::to_wstring(form.Get<Page>(L"first").Visible()),
        std::to_wstring(list.Count()),
        std::to_wstring(list.ItemIndex()),
        list.SelectedText(),
    };
  };
  const std::vector<std::wstring> expected{L"在桌面建立一個很長很長的捷徑名稱以便換行顯示", L"1", L"1", L"0", L"0",
                                           L"0", L"-1", L""};
  EXPECT_EQ(answers(), expected);
  EXPECT_EQ(tick.Handle(), nullptr);
  EXPECT_TRUE(tick.Pending());
  EXPECT_EQ(FindById(form.Handle(), 114), nullptr);

  form.CreatePendingControls();
  ASSERT_NE(tick.Handle(), nullptr);
  EXPECT_EQ(answers(), expected);
}

// The window is the form's until Windows destroys it, however that happens.
TEST_F(FormTest, AWindowDestroyedFromOutsideIsLetGo) {
  // When the window is destroyed behind the form's back, the handle is let go and the form reports
  // itself not visible.
  ASSERT_TRUE(::DestroyWindow(form.Handle()));
  EXPECT_EQ(form.Handle(), nullptr);
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, ShowsOnlyTheActivePage) {
  auto& pages = form.Get<PageControl>(L"pages");
  form.Show();
  EXPECT_EQ(pages.ActivePageIndex(), 1);  // the design's active page
  EXPECT_FALSE(::IsWindowVisible(Child(101)));
  EXPECT_TRUE(::IsWindowVisible(Child(102)));
  // SelectNextPage(true) steps forward and stops at the last page rather than wrapping; false
  // steps back.
  pages.SelectNextPage(true);  // already the last one
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  pages.SelectNextPage(false);
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_TRUE(::IsWindowVisible(Child(101)));
  EXPECT_FALSE(::IsWindowVisible(Child(102)));
}

// The keyboard must never be left on a page that went away: the focus moves
// to the first control of the page shown, and stays where it is when it was
// not on the old page.
TEST_F(FormTest, APageChangeTakesTheFocusAlong) {
  auto& pages = form.Get<PageControl>(L"pages");
  form.Show();
  ::SetForegroundWindow(form.Handle());
  ::SetFocus(Child(122));  // "done" on the second page
  ASSERT_EQ(::GetFocus(), Child(122));
  pages.SelectNextPage(false);
  HWND focus = ::GetFocus();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(::IsChild(Child(101), focus)) << "focus stayed on the hidden page";
  // The focus lands on the form's first tab stop, which now lies on the first page.
  EXPECT_EQ(focus, ::GetNextDlgTabItem(form.Handle(), nullptr, FALSE));

  ::SetFocus(Child(117));  // "back" on the first page
  pages.SelectNextPage(true);
  EXPECT_TRUE(::IsChild(Child(102), ::GetFocus())) << "focus stayed on the hidden page";
}

TEST_F(FormTest, PictureButtonsAndCheckBoxesAnswerTheButtonMessages) {
  int clicks = 0;
  form.Get<PictureButton>(L"go").onClick = [&] { ++clicks; };
  auto& tick = form.Get<CheckBox>(L"tick");
  int ticks = 0;
  tick.onClick = [&] { ++ticks; };
  form.Show();
  form.Get<PageControl>(L"pages").SetActivePageIndex(0);

  ::SendMessageW(Child(112), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);

  // The design's kChecked shows as BST_CHECKED; BM_CLICK flips it and runs onClick once.
  EXPECT_EQ(::SendMessageW(Child(114), BM_GETCHECK, 0, 0), BST_CHECKED);
  ::SendMessageW(Child(114), BM_CLICK, 0, 0);
  EXPECT_EQ(::SendMessageW(Child(114), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(tick.Checked());
  EXPECT_EQ(ticks, 1);
  ::SendMessageW(Child(114), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_TRUE(tick.Checked());
  EXPECT_EQ(ticks, 1);  // setting from outside is no click
}

TEST_F(FormTest, EscapeClicksTheFirstCancelButtonThatCanTakeTheFocus) {
  int back = 0, done = 0, hidden = 0;
  form.Get<PictureButton>(L"back").onClick = [&] { ++back; };
  form.Get<PictureButton>(L"done").onClick = [&] { ++done; };
  form.Get<PictureButton>(L"hiddenCancel").onClick = [&] { ++hidden; };
  form.Show();
  app.ProcessMessages();

  // On the second page, hiddenCancel comes first but is hidden, so Escape clicks done.
  Press({VK_ESCAPE});
  EXPECT_EQ(done, 1);
  EXPECT_EQ(back, 0);
  form.Get<PageControl>(L"pages").SetActivePageIndex(0);
  Press({VK_ESCAPE});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(done, 1);
  // With back disabled, the shown page has no cancel button that can take the focus, so Escape
  // clicks neither back nor the hidden one.
  form.Get<PictureButton>(L"back").SetEnabled(false);
  Press({VK_ESCAPE});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(hidden, 0);
}

TEST_F(FormTest, LabelsFitTheirText) {
  auto& note = form.Get<Label>(L"note");
  // The label was sized from its text, with width and height 0 in the design.
  const int shortWidth = note.Width();
  EXPECT_GT(shortWidth, 20);
  EXPECT_GE(note.Height(), 27);
  note.SetCaption(L"說明說明說明說明");
  // Four times the text makes the label more than three times as wide.
  EXPECT_GT(note.Width(), shortWidth * 3);
  note.SetCaption(L"一\r\n二\r\n三");
  // Each CR LF starts a line, so three lines are at least three font heights tall.
  EXPECT_GE(note.Height(), 3 * 27);
  EXPECT_EQ(TextOf(Child(113)), L"一\r\n二\r\n三");
}

TEST_F(FormTest, MouseEnterAndLeaveAndTheApplicationWideCursor) {
  int entered = 0, left = 0;
  auto& go = form.Get<PictureButton>(L"go");
  go.onMouseEnter = [&] { ++entered; };
  go.onMouseLeave = [&] { ++left; };
  ::SendMessageW(Child(112), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  ::SendMessageW(Child(112), WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
  // Two moves over the button count as one entry.
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(go.Hot());
  ::SendMessageW(Child(112), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(go.Hot());

  // With an application-wide cursor set, a control answers WM_SETCURSOR as handled and shows that
  // cursor. Changing it back takes effect at once, with no further message.
  app.SetScreenCursor(ScreenCursor::HandPoint);
  // Over a control, the form's answer decides the cursor.
  EXPECT_TRUE(::SendMessageW(Child(113), WM_SETCURSOR, reinterpret_cast<WPARAM>(Child(113)),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
  app.SetScreenCursor(ScreenCursor::Arrow);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(FormTest, AnExceptionInAHandlerIsShownAndStopsThere) {
  // The exception is caught at the message and shown once in a box captioned with the
  // application's title. Its text gets a full stop added, and the form keeps its window.
  form.Get<PictureButton>(L"go").onClick = [] { throw QarnError(L"無法建立資料夾"); };
  form.Show();
  form.Get<PageControl>(L"pages").SetActivePageIndex(0);
  BoxWatcher boxes;
  ::SendMessageW(Child(112), BM_CLICK, 0, 0);
  const auto seen = boxes.Take();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, L"測試程式");
  EXPECT_EQ(seen[0].text, L"無法建立資料夾.");
  EXPECT_TRUE(::IsWindow(form.Handle()));
}

TEST_F(FormTest, ThePlainMessageAndTheWarning) {
  form.Show();
  BoxWatcher boxes;
  // ShowMessage uses the application's title and an owned box. ShowWarning keeps the caller's
  // caption and has no owner and no icon.
  ShowMessage(app, L"請選取安裝磁碟");
  ShowWarning(L"注意", L"指定路徑為唯讀，請選擇其他安裝位置。");
  const auto seen = boxes.Take();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].caption, L"測試程式");
  EXPECT_EQ(seen[0].text, L"請選取安裝磁碟");
  EXPECT_TRUE(seen[0].owned);
  EXPECT_EQ(seen[1].caption, L"注意");  // the caller's
  EXPECT_EQ(seen[1].text, L"指定路徑為唯讀，請選擇其他安裝位置。");
  EXPECT_FALSE(seen[1].owned);
  EXPECT_FALSE(seen[1].hasIcon);
}

TEST_F(FormTest, ClosingTheMainFormHidesItAndEndsTheApplication) {
  form.Show();
  ::SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(app.Terminated());
}

TEST_F(FormTest, DrawsPlainlyWithoutItsPictures) {
  EXPECT_FALSE(form.Get<PictureButton>(L"go").HasPictures());
  form.Get<PageControl>(L"pages").SetActivePageIndex(0);
  // Let the button paint itself into a bitmap of ours.
  HWND button = Child(112);
  const auto screen = BorrowDC(nullptr);
  UniqueMemoryDC memory(::CreateCompatibleDC(screen.get().dc));
  UniqueBitmap canvas(::CreateCompatibleBitmap(screen.get().dc, 184, 60));
  const auto selected = SelectInto(memory.get(), canvas.get());
  ::SendMessageW(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT);
  // The plain face is blue, with the spoken name written in white.
  const COLORREF middle = ::GetPixel(memory.get(), 12, 30);
  // Blue must exceed red by more than 60 at the sampled point, marking the plain blue face.
  EXPECT_GT(GetBValue(middle), GetRValue(middle) + 60);
}

TEST(FormPictures, OnlyThePageOnScreenHoldsItsPictures) {
  // Two pictures: normal and hot use 0 and 1, and every other state uses 0.
  const ButtonImages twoStates{9101, 2, {0, 1, 0, 0, 0}};
  const FormDesign design{
      PageControlRow(L"pages", 100),
      PageRow(L"first", 101, L"pages", kActivePage),
      PageRow(L"second", 102, L"pages"),
      PanelRow(L"panel1", 110, L"first"),
      PictureRow(L"backdrop", 111, L"panel1", 9100),
      PictureButtonRow(L"next1", 112, L"panel1", {10, 10, 184, 60}, L"下一步", twoStates),
      PictureButtonRow(L"next2", 122, L"second", {10, 10, 184, 60}, L"下一步", twoStates),
  };
  // Here Initialize runs before the form is built, unlike in the fixture.
  Application app;
  app.Initialize();
  Form form(app, TestFormSettings(), design);
  auto& pages = form.Get<PageControl>(L"pages");
  // At first the active first page holds both the backdrop and the button strip.
  EXPECT_TRUE(form.Pictures().Holds(9100));
  EXPECT_TRUE(form.Pictures().Holds(9101));

  // Leaving the first page lets its backdrop go, while the strip stays because next2, on the page
  // now shown, uses it.
  pages.SetActivePageIndex(1);
  EXPECT_FALSE(form.Pictures().Holds(9100));  // the backdrop went with its page
  EXPECT_TRUE(form.Pictures().Holds(9101));   // the shared button strip stayed
  EXPECT_TRUE(form.Get<PictureButton>(L"next2").HasPictures());

  pages.SetActivePageIndex(0);
  EXPECT_TRUE(form.Pictures().Holds(9100));  // decoded again on the way back
  EXPECT_TRUE(form.Get<PictureBox>(L"backdrop").HasPicture());
}
