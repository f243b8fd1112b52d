// The form at other DPIs: the window, every rectangle of its design and its
// fonts scaled by DPI / 96; laid out again when the DPI changes; and the
// system DPI standing in where Windows lacks the per-monitor calls.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/DpiFunctions.h"
#include "gui/DpiScaling.h"
#include "gui/Form.h"
#include "gui/Label.h"
#include "support/WindowTestSupport.h"
#include "base/win/Unique.h"

using namespace gui;
using window_test::FindById;

namespace {

// The DPI the fake GetDpiForWindow answers (one test at a time sets it).
UINT fakeWindowDpi = 96;
// Ignores the window and answers whatever fakeWindowDpi holds at the moment of the call.
UINT WINAPI FakeDpiForWindow(HWND) { return fakeWindowDpi; }
// A lookup that finds no procedure for any name.
FARPROC NothingFound(const char*) { return nullptr; }

// Stores the DPI in the shared global before returning a set whose window-DPI call reads it; only
// getDpiForWindow is set here.
DpiFunctions FakeCalls(UINT dpi) {
  fakeWindowDpi = dpi;
  DpiFunctions calls;
  calls.getDpiForWindow = FakeDpiForWindow;
  return calls;
}

// The screen's horizontal logical DPI, which the form must fall back to when no per-monitor call
// exists.
int ScreenDpi() {
  const UniqueWindowDC screen = BorrowDC(nullptr);
  return ::GetDeviceCaps(screen.get().dc, LOGPIXELSX);
}

const ButtonImages kNoPictures{9001, 3, {0, 1, 2, 0, 0}};
// Design rectangles that ExpectLaidOutAt compares against their ScaleBounds.
const Bounds kButton{544, 472, 184, 60};
const Bounds kEdit{156, 212, 501, 27};
const FontSpec kLabelFont{L"Tahoma", 27};

// The edit box has no font of its own, so it takes this 19-pixel font and scales with it.
FormSettings Settings() {
  FormSettings settings;
  settings.caption = L"縮放";
  settings.clientWidth = 794;
  settings.clientHeight = 622;
  settings.font = FontSpec{L"Tahoma", 19};
  return settings;
}

FormDesign Design() {
  // The label has zero width and height and kAutoSize, so its size comes from its 27-pixel text at
  // each DPI.
  return {
      PageControlRow(L"pages", 100),
      PageRow(L"page", 101, L"pages", kActivePage),
      PanelRow(L"panel", 110, L"page"),
      PictureRow(L"backdrop", 111, L"panel", 9100),
      PictureButtonRow(L"next", 112, L"panel", kButton, L"下一步", kNoPictures),
      LabelRow(L"note", 113, L"panel", {76, 265, 0, 0}, L"可用空間", kLabelFont, RGB(0, 0, 0), kAutoSize),
      EditBoxRow(L"path", 114, L"panel", kEdit),
  };
}

SIZE ClientSize(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

// Converts the child's screen rectangle into its parent's client coordinates; the RECT is passed
// as its two corner points.
RECT PlaceInParent(HWND child) {
  RECT bounds;
  ::GetWindowRect(child, &bounds);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

// A negative lfHeight gives the character height in pixels, so the checks compare it with minus
// the scaled size.
LONG FontHeight(HFONT handle) {
  LOGFONTW font{};
  ::GetObjectW(handle, sizeof(font), &font);
  return font.lfHeight;
}
LONG FontHeight(HWND window) {
  return FontHeight(reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
}

// Everything of the design in its place at `dpi`.
void ExpectLaidOutAt(const Form& form, int dpi) {
  SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
  HWND window = form.Handle();
  const SIZE client = ClientSize(window);
  EXPECT_EQ(client.cx, ScaleToDpi(794, dpi));
  EXPECT_EQ(client.cy, ScaleToDpi(622, dpi));
  EXPECT_EQ(form.ClientWidth(), 794);  // the wizard keeps counting in design pixels
  EXPECT_EQ(form.ClientHeight(), 622);
  // The panel must fill the whole client area.
  const SIZE panel = ClientSize(FindById(window, 110));
  EXPECT_EQ(panel.cx, client.cx);
  EXPECT_EQ(panel.cy, client.cy);
  // Each control's placed rectangle must match ScaleBounds exactly, width and height included, so
  // the rounding of edges must agree.
  for (const auto& [id, design] : {std::pair{112, kButton}, std::pair{114, kEdit}}) {
    const Bounds scaled = ScaleBounds(design, dpi);
    const RECT placed = PlaceInParent(FindById(window, id));
    EXPECT_EQ(placed.left, scaled.left) << id;
    EXPECT_EQ(placed.top, scaled.top) << id;
    EXPECT_EQ(placed.right - placed.left, scaled.width) << id;
    EXPECT_EQ(placed.bottom - placed.top, scaled.height) << id;
  }
  HWND note = FindById(window, 113);
  EXPECT_EQ(FontHeight(form.Get<Label>(L"note").Font()), -ScaleToDpi(27, dpi));
  EXPECT_EQ(FontHeight(FindById(window, 114)), -ScaleToDpi(19, dpi));  // the form's font
  // The auto-sized label grew with its font: as tall as a line of it.
  EXPECT_GE(PlaceInParent(note).bottom - PlaceInParent(note).top, ScaleToDpi(27, dpi));
}

// Members are destroyed in reverse order, so app goes before unexpected_. TearDown fails the test
// when the report is not empty.
class DpiTest : public ::testing::Test {
 protected:
  void TearDown() override {
    const std::string report = unexpected_.Report();
    EXPECT_TRUE(report.empty()) << report;
  }
  window_test::UnexpectedBoxes unexpected_;
  Application app;
};

}  // namespace

TEST_F(DpiTest, TheWholeFormScalesByTheWindowsDpi) {
  // A new form is built for each DPI, after UseDpiCalls, so it reads that DPI at creation.
  for (UINT dpi : {96u, 120u, 144u, 168u, 192u}) {
    app.UseDpiCalls(FakeCalls(dpi));
    Form form(app, Settings(), Design());
    EXPECT_EQ(form.Dpi(), int(dpi));
    ExpectLaidOutAt(form, int(dpi));
  }
}

TEST_F(DpiTest, AChangeOfDpiLaysTheWindowOutAgainWhereWindowsSuggests) {
  // The form starts at 96 DPI. The WM_DPICHANGED messages below carry the new DPI in both words of
  // wParam and the suggested frame in lParam.
  app.UseDpiCalls(FakeCalls(96));
  Form form(app, Settings(), Design());
  auto& note = form.Get<Label>(L"note");
  // Moved by the program, in design pixels: it keeps that place at any scale.
  note.SetBounds(600, 570, note.Width(), note.Height());
  // Measured once at 96 DPI. The label is sized again from its text at each scale, so rounding may
  // move its width, hence the tolerance of 3.
  const int designWidth = note.Width();
  // The DPI rises twice and falls twice, ending back at 96.
  for (int dpi : {144, 192, 120, 96}) {
    RECT suggested{40, 30, 40 + 1000, 30 + 800};
    ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form.Dpi(), dpi);
    ExpectLaidOutAt(form, dpi);
    RECT frame;
    ::GetWindowRect(form.Handle(), &frame);
    // The frame's top-left corner follows the suggested rectangle.
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);
    const RECT placed = PlaceInParent(note.Handle());
    EXPECT_EQ(placed.left, ScaleToDpi(600, dpi));
    EXPECT_EQ(placed.top, ScaleToDpi(570, dpi));
    EXPECT_NEAR(note.Width(), designWidth, 3) << "text of the same size in design pixels";
  }
}

TEST_F(DpiTest, WithoutThePerMonitorCallsTheSystemDpiStandsIn) {
  // As on Windows 7: user32 has none of them.
  const DpiFunctions none = LookUpDpiFunctions(NothingFound);
  EXPECT_EQ(none.getDpiForWindow, nullptr);
  EXPECT_EQ(none.getDpiForSystem, nullptr);
  EXPECT_EQ(none.adjustWindowRectExForDpi, nullptr);
  EXPECT_EQ(none.getSystemMetricsForDpi, nullptr);
  app.UseDpiCalls(none);
  Form form(app, Settings(), Design());
  EXPECT_EQ(form.Dpi(), ScreenDpi());
  ExpectLaidOutAt(form, ScreenDpi());
  EXPECT_EQ(SystemDpi(none), ScreenDpi());
  EXPECT_EQ(WindowDpi(none, form.Handle()), ScreenDpi());
  // Without the calls, the asked DPIs 192 and 144 are ignored: the system metric and
  // AdjustWindowRectEx at the system DPI decide.
  EXPECT_EQ(SystemMetricAt(none, SM_CXSMICON, 192), ::GetSystemMetrics(SM_CXSMICON));
  RECT frame{0, 0, 794, 622};
  ::AdjustWindowRectEx(&frame, WS_CAPTION | WS_SYSMENU, FALSE, 0);
  const SIZE size = FrameSizeForClient(none, SIZE{794, 622}, WS_CAPTION | WS_SYSMENU, 0, 144);
  EXPECT_EQ(size.cx, frame.right - frame.left);
  EXPECT_EQ(size.cy, frame.bottom - frame.top);
}

namespace {

UINT WINAPI FakeDpiForSystem() { return 120; }
// Grows the frame by dpi / 24 at each side and by dpi / 12 at top and bottom: at 144 that is 6 and
// 12.
BOOL WINAPI FakeAdjustForDpi(RECT* frame, DWORD, BOOL, DWORD, UINT dpi) {
  ::InflateRect(frame, static_cast<int>(dpi) / 24, static_cast<int>(dpi) / 12);
  return TRUE;
}
BOOL WINAPI RefusingAdjustForDpi(RECT*, DWORD, BOOL, DWORD, UINT) { return FALSE; }
// At 144 this answers 24.
int WINAPI FakeMetricsForDpi(int, UINT dpi) { return static_cast<int>(dpi) / 6; }
UINT WINAPI NoDpiForWindow(HWND) { return 0; }

template <typename Function>
FARPROC AsProcedure(Function function) {
  // Casts through void* to turn any function pointer into a FARPROC.
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

// Names in the order LookUpDpiFunctions asks for them.
std::vector<std::string> asked;
// Finds only the system-DPI, frame and metrics calls, so GetDpiForWindow stays missing.
FARPROC RecordingLookup(const char* name) {
  asked.emplace_back(name);
  if (std::strcmp(name, "GetDpiForSystem") == 0) return AsProcedure(FakeDpiForSystem);
  if (std::strcmp(name, "AdjustWindowRectExForDpi") == 0) return AsProcedure(FakeAdjustForDpi);
  if (std::strcmp(name, "GetSystemMetricsForDpi") == 0) return AsProcedure(FakeMetricsForDpi);
  return nullptr;
}

}  // namespace

TEST(DpiFunctions, EachCallIsLookedUpByNameAndUsedWhenFound) {
  asked.clear();
  DpiFunctions calls = LookUpDpiFunctions(RecordingLookup);
  EXPECT_EQ(asked, (std::vector<std::string>{"GetDpiForWindow", "GetDpiForSystem",
                                             "AdjustWindowRectExForDpi", "GetSystemMetricsForDpi"}));
  EXPECT_EQ(calls.getDpiForWindow, nullptr);
  // No per-window DPI, a system DPI: the window takes the system's.
  EXPECT_EQ(SystemDpi(calls), 120);
  EXPECT_EQ(WindowDpi(calls, ::GetDesktopWindow()), 120);
  // The fake at 144 adds 6 at each side and 12 at top and bottom to the client 1191 x 933.
  const SIZE size = FrameSizeForClient(calls, SIZE{1191, 933}, WS_CAPTION, 0, 144);
  EXPECT_EQ(size.cx, 1191 + 2 * 6);
  EXPECT_EQ(size.cy, 933 + 2 * 12);
  EXPECT_EQ(SystemMetricAt(calls, SM_CXICON, 144), 24);
  // A call that answers nothing useful counts as missing.
  calls.getDpiForWindow = NoDpiForWindow;
  // NoDpiForWindow's 0 sends WindowDpi back to the system's 120.
  EXPECT_EQ(WindowDpi(calls, ::GetDesktopWindow()), 120);
  // RefusingAdjustForDpi returns FALSE, so the frame comes from AdjustWindowRectEx instead.
  calls.adjustWindowRectExForDpi = RefusingAdjustForDpi;
  RECT frame{0, 0, 100, 100};
  ::AdjustWindowRectEx(&frame, WS_CAPTION, FALSE, 0);
  EXPECT_EQ(FrameSizeForClient(calls, SIZE{100, 100}, WS_CAPTION, 0, 144).cx, frame.right - frame.left);
}

TEST(PictureCacheAtDpi, ReducesTheDoubleDrawingAndNeverEnlarges) {
  // Pictures come from the test program's own resources.
  PictureCache cache(::GetModuleHandleW(nullptr));
  struct Case {
    int dpi;
    int width, height;
    BYTE blue;  // 255: from the double drawing (blue), 0: the design size (red)
  };
  // 9200: three 2 x 2 red cells; 10200 its double drawing, blue.
  for (const Case& c : {Case{96, 6, 2, 0}, Case{72, 6, 2, 0}, Case{120, 9, 3, 255}, Case{144, 9, 3, 255},
                        Case{192, 12, 4, 255}}) {
    // At 120, each 2 x 2 cell becomes 2.5, rounded to 3, so the three cells make 9 x 3 from the
    // double drawing. At 72 and 96, the design drawing comes at its own 6 x 2.
    const auto picture = cache.Get(9200, c.dpi, 3);
    ASSERT_NE(picture, nullptr) << c.dpi;
    EXPECT_EQ(picture->Width(), c.width) << c.dpi;
    EXPECT_EQ(picture->Height(), c.height) << c.dpi;
    // The low byte of the first pixel is its blue, and its top byte must be 255.
    EXPECT_EQ(picture->Pixels()[0] & 0xFF, c.blue) << c.dpi;
    EXPECT_EQ(picture->Pixels()[0] >> 24, 255u) << c.dpi;
  }
  // Without a double drawing the picture comes at its size, to be stretched.
  const auto only = cache.Get(9100, 144);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->Width(), 2);
}
