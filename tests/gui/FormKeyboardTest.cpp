// The wizard without a mouse: Tab and Shift+Tab in the design's order,
// Enter and Space on the focused button, and a focus that shows.
#include <gtest/gtest.h>

#include <vector>

#include "gui/Application.h"
#include "gui/CheckBox.h"
#include "gui/Form.h"
#include "gui/PictureButton.h"
#include "support/WindowTestSupport.h"
#include "base/win/Unique.h"

using namespace gui;
using window_test::FindById;
using window_test::Key;

namespace {

const ButtonImages kNoPictures{9001, 3, {0, 1, 2, 0, 0}};

// IDs of the controls on the first page, plus kDone on the hidden second page.
constexpr int kGo = 111, kTick = 112, kList = 113, kPath = 114, kBack = 115, kDone = 121;

FormSettings KeyboardFormSettings() {
  FormSettings settings;
  settings.caption = L"鍵盤";
  settings.clientWidth = 600;
  settings.clientHeight = 500;
  settings.font = FontSpec{L"Tahoma", 19};
  return settings;
}

// One control of each kind the keyboard reaches, and a second page whose
// button must never take the focus while its page is hidden.
FormDesign KeyboardDesign(unsigned pathFlags) {
  // pathFlags decides whether the edit box is in the Tab walk: the plain fixture passes kDisabled,
  // the editable one passes 0.
  return {
      PageControlRow(L"pages", 100),
      PageRow(L"first", 101, L"pages", kActivePage),
      PageRow(L"second", 102, L"pages"),
      PanelRow(L"panel", 110, L"first"),
      PictureButtonRow(L"go", kGo, L"panel", {10, 10, 184, 60}, L"下一步", kNoPictures),
      CheckBoxRow(L"tick", kTick, L"panel", {10, 100, 300, 40}, L"捷徑", {L"Tahoma", 24}, kChecked),
      DropDownListRow(L"list", kList, L"panel", {10, 160, 50, 0}),
      EditBoxRow(L"path", kPath, L"panel", {100, 160, 400, 27}, pathFlags),
      PictureButtonRow(L"back", kBack, L"panel", {200, 400, 184, 60}, L"上一步", kNoPictures, kCancel),
      PictureButtonRow(L"done", kDone, L"second", {200, 400, 184, 60}, L"完成", kNoPictures, kCancel),
  };
}

class FormKeyboard : public ::testing::Test {
 protected:
  // Members follow their declaration order, so form is built after app exists. The form is then
  // shown, brought to the foreground so key messages reach it, and its queued messages handled.
  explicit FormKeyboard(unsigned pathFlags = kDisabled) : form(app, KeyboardFormSettings(), KeyboardDesign(pathFlags)) {
    app.Initialize();
    app.SetMainForm(&form);
    form.Show();
    ::SetForegroundWindow(form.Handle());
    app.ProcessMessages();
  }
  // Runs before the members are destroyed, so the application no longer points at the form when
  // form and then app go.
  ~FormKeyboard() override { app.SetMainForm(nullptr); }
  void TearDown() override {
    const std::string report = unexpected_.Report();
    EXPECT_TRUE(report.empty()) << report;
  }

  HWND Child(int id) const { return FindById(form.Handle(), id); }
  int FocusId() const { return ::GetDlgCtrlID(::GetFocus()); }
  void Press(Key key) {
    window_test::PressKey(form.Handle(), key, [this] { app.ProcessMessages(); });
  }
  // As the tests read it, this gives the IDs of the focused control after each of `steps` Tab or
  // Shift+Tab presses.
  std::vector<int> Walk(bool shift, size_t steps) {
    return window_test::TabWalk(form.Handle(), steps, shift, [this] { app.ProcessMessages(); });
  }

  window_test::UnexpectedBoxes unexpected_;
  Application app;
  Form form;
};

class FormKeyboardWithEditablePath : public FormKeyboard {
 protected:
  FormKeyboardWithEditablePath() : FormKeyboard(0) {}
};

// The pixels a button paints of itself now.
std::vector<DWORD> PaintedPixels(HWND control) {
  RECT client;
  ::GetClientRect(control, &client);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = client.right;
  // A negative height makes the DIB top-down, matching the rows of the control's client area.
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueBitmap canvas(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDC memory(::CreateCompatibleDC(nullptr));
  {
    const auto selected = SelectInto(memory.get(), canvas.get());
    ::SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT);
    ::GdiFlush();
  }
  const auto* first = static_cast<const DWORD*>(bits);
  // 32-bit rows have no padding, so the bits are exactly width times height values.
  return std::vector<DWORD>(first, first + client.right * client.bottom);
}

}  // namespace

TEST_F(FormKeyboard, TabFollowsTheDesignOverTheShownPageAndShiftTabGoesBack) {
  ::SetFocus(Child(kGo));
  // The disabled path and the hidden page's button are passed over; the
  // walk goes round.
  EXPECT_EQ(Walk(false, 5), (std::vector<int>{kTick, kList, kBack, kGo, kTick}));
  // Starting from kTick, where the forward walk ended, Shift+Tab goes back through the same order.
  EXPECT_EQ(Walk(true, 5), (std::vector<int>{kGo, kBack, kList, kTick, kGo}));
}

TEST_F(FormKeyboardWithEditablePath, AnEditBoxThatTakesInputIsInTheWalk) {
  ::SetFocus(Child(kGo));
  EXPECT_EQ(Walk(false, 5), (std::vector<int>{kTick, kList, kPath, kBack, kGo}));
  // The forward walk ended on kGo, so going back passes kBack before kPath.
  EXPECT_EQ(Walk(true, 2), (std::vector<int>{kBack, kPath}));
}

TEST_F(FormKeyboard, EnterAndSpacePressTheFocusedPictureButtonOncePerPress) {
  int go = 0, back = 0, ticks = 0;
  form.Get<PictureButton>(L"go").onClick = [&] { ++go; };
  form.Get<PictureButton>(L"back").onClick = [&] { ++back; };
  form.Get<CheckBox>(L"tick").onClick = [&] { ++ticks; };

  ::SetFocus(Child(kGo));
  Press({VK_RETURN});
  EXPECT_EQ(go, 1);
  Press({VK_RETURN, false, true});  // the key held down: no second click
  EXPECT_EQ(go, 1);
  Press({VK_SPACE});
  EXPECT_EQ(go, 2);

  ::SetFocus(Child(kBack));
  Press({VK_RETURN});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(go, 2);

  // Enter is no tick and presses nothing else; Space ticks.
  ::SetFocus(Child(kTick));
  Press({VK_RETURN});
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(form.Get<CheckBox>(L"tick").Checked());
  Press({VK_SPACE});
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(form.Get<CheckBox>(L"tick").Checked());

  ::SetFocus(Child(kList));
  Press({VK_RETURN});
  // Two clicks of go, one of back and one tick: Enter on the list pressed nothing and left the
  // focus there.
  EXPECT_EQ(go + back + ticks, 4);
  EXPECT_EQ(FocusId(), kList);
}

TEST_F(FormKeyboard, EscapeStillAnswersTheCancelButtonWhereverTheFocusIs) {
  int go = 0, back = 0;
  form.Get<PictureButton>(L"go").onClick = [&] { ++go; };
  form.Get<PictureButton>(L"back").onClick = [&] { ++back; };
  ::SetFocus(Child(kGo));
  // Only back is a cancel button on the shown page; done's page is hidden.
  Press({VK_ESCAPE});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(go, 0);
}

TEST_F(FormKeyboard, TheFocusShowsOnceTheKeyboardIsUsed) {
  ::SetFocus(Child(kGo));
  ASSERT_EQ(FocusId(), kGo);
  EXPECT_FALSE(form.FocusCuesShown());
  // Focus set by the program keeps the focus cues hidden, so this paints the button without its
  // focus rectangle.
  const std::vector<DWORD> beforeKeys = PaintedPixels(Child(kGo));

  // Tab then Shift+Tab returns to go, so the same button is painted again, now after the keyboard
  // was used.
  Press({VK_TAB});
  Press({VK_TAB, true});
  ASSERT_EQ(FocusId(), kGo);
  EXPECT_TRUE(form.FocusCuesShown());
  EXPECT_NE(PaintedPixels(Child(kGo)), beforeKeys) << "no focus rectangle on the focused button";
  // The standard controls are told too.
  EXPECT_FALSE(::SendMessageW(Child(kList), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}
