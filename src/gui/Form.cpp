#include "gui/Form.h"

#include "gui/Accessibility.h"
#include "gui/Application.h"
#include "gui/DpiFunctions.h"
#include "gui/DpiScaling.h"
#include "gui/FormClass.h"
#include "gui/FormDesignPlan.h"

namespace gui {

Form::Form(Application& application, FormSettings settings, const FormDesign& design)
    : application_(application), settings_(std::move(settings)), pictures_(application.Instance()) {
  // The window is made for the system DPI, which is the primary monitor's;
  // it is checked against the window's own once it is made.
  dpi_ = SystemDpi(application_.DpiCalls());
  palette_ = Palette(application_.HighContrast());
  // Decoded beside the making of the window and its controls, at the DPI
  // the window is made for (a window that lands on a monitor of another
  // decodes its own when drawn). What lies on a page not shown first waits:
  // each window costs start-up time, and the first page is what the user
  // waits for.
  const std::set<std::wstring> later = RowsOnLaterPages(design);
  pictures_.Prefetch(FirstPagePictures(design, later, dpi_));
  CreateMainWindow();
  try {
    Build(design, later);
  } catch (...) {
    DestroyWindowNow();  // no destructor runs for a form that failed to build
    throw;
  }
}

Form::~Form() { DestroyWindowNow(); }

void Form::DestroyWindowNow() {
  onActivate = nullptr;
  for (auto& control : controls_) control->DetachHandlers();
  window_.reset();
}

void Form::CreateMainWindow() {
  HINSTANCE instance = application_.Instance();
  const DpiFunctions& calls = application_.DpiCalls();
  const std::wstring windowClass = FormClassWithIcon(instance, calls, settings_.iconId, dpi_);
  // Made where it shows and at its size for the system DPI: moving a window
  // once it is made costs the window system a second round.
  const RECT frame = FrameRect(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), nullptr);
  // The window is ours from WM_NCCREATE on (see WindowProc).
  HWND created = ::CreateWindowExW(kFormExStyle, windowClass.c_str(), settings_.caption.c_str(), kFormStyle, frame.left,
                              frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              instance, this);
  if (!created) throw QarnError(L"Cannot create the window " + settings_.caption);
  // The monitor's DPI scales everything (the system DPI where Windows
  // cannot tell); on a monitor of another, the window is placed again. So
  // is a window larger than the screen: Windows cuts one to the screen's
  // size while it is made, before the form can answer for its size.
  const int windowDpi = WindowDpi(calls, Handle());
  RECT made{};
  ::GetWindowRect(Handle(), &made);
  const bool cut = made.right - made.left != frameSize_.cx || made.bottom - made.top != frameSize_.cy;
  if (windowDpi != dpi_) {
    dpi_ = windowDpi;
    PlaceWindow(nullptr);
    LoadIcons();
  } else if (cut) {
    PlaceWindow(nullptr);
  } else {
    KeepClientAsDesigned();
  }
  ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(BaseFont()), FALSE);
}

HFONT Form::Font(const FontSpec& design) {
  return fonts_.Get(ScaleFont(design.face.empty() ? settings_.font : design, dpi_));
}

void Form::Show() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::UpdateWindow(Handle());
  pictures_.DropPrefetched();
}

void Form::Hide() { ::ShowWindow(Handle(), SW_HIDE); }

bool Form::Visible() const { return Handle() && ::IsWindowVisible(Handle()); }

void Form::Close() {
  Hide();
  if (application_.MainForm() == this) application_.Terminate();
}

void Form::SetCaption(const std::wstring& caption) { ::SetWindowTextW(Handle(), caption.c_str()); }


std::wstring Form::Caption() const {
  const int length = ::GetWindowTextLengthW(Handle());
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(Handle(), text.data(), length + 1)));
  return text;
}

AccessibleFacts Form::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_DIALOG;
  facts.name = Caption();
  return facts;
}

LRESULT Form::AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId) {
  if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
  // The accessibility library is loaded on the first question: not while
  // the prefetch decodes (a DLL loading beside it has stalled the program).
  pictures_.FinishPrefetch();
  return gui::AnswerGetObject(window, flags, objectId);
}

void Form::ApplySystemColours(bool coloursChanged) {
  const bool wasHighContrast = palette_.HighContrast();
  palette_ = Palette(application_.HighContrast());
  if (!coloursChanged && palette_.HighContrast() == wasHighContrast) return;
  ::SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(FocusCuesShown() ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS), 0);
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace gui
