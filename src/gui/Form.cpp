#include "gui/Form.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "gui/Application.h"
#include "gui/CheckBox.h"
#include "gui/Containers.h"
#include "gui/DpiFunctions.h"
#include "gui/DpiScaling.h"
#include "gui/DropDownList.h"
#include "gui/EditBox.h"
#include "gui/Label.h"
#include "gui/Painting.h"
#include "gui/PictureBox.h"
#include "gui/PictureButton.h"
#include "gui/WindowClass.h"

namespace gui {
namespace {

constexpr wchar_t kFormClass[] = L"QarnForm";
constexpr DWORD kFormStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;
constexpr int kDropDownHeight = 240;

// The pages shown when the form is built: of each page control the one the
// design marks, or its first.
std::set<std::wstring> FirstShownPages(const FormDesign& design) {
  std::map<std::wstring, std::wstring> shown;  // page control -> page
  for (const ControlRow& row : design) {
    if (row.kind != ControlKind::Page) continue;
    if (shown.count(row.parent) == 0 || (row.flags & kActivePage)) shown[row.parent] = row.name;
  }
  std::set<std::wstring> pages;
  for (const auto& [control, page] : shown) pages.insert(page);
  return pages;
}

// New windows go beneath their siblings; pictures belong beneath all, once
// their siblings are made, and their container draws them there.
void PutPictureBeneath(const Control& control, Control* container) {
  if (control.Design().kind != ControlKind::Picture) return;
  ::SetWindowPos(control.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (auto* holder = dynamic_cast<Container*>(container)) holder->HoldPicture(static_cast<const PictureBox&>(control));
}

// The pages not shown first, and everything they hold.
std::set<std::wstring> RowsOnLaterPages(const FormDesign& design) {
  const std::set<std::wstring> firstShown = FirstShownPages(design);
  std::set<std::wstring> later;
  for (const ControlRow& row : design) {
    const bool laterPage = row.kind == ControlKind::Page && firstShown.count(row.name) == 0;
    if (laterPage || later.count(row.parent) != 0) later.insert(row.name);
  }
  return later;
}

// The pictures the first paint shows, in the order the prefetch decodes
// them. The window's thread asks in the design's order once every control
// is made, and decodes itself what the prefetch has not started. The first
// it asks for (the page's background, the largest) is the prefetch's first,
// begun long before it is wanted; the rest the prefetch takes from the other
// end, so that the two threads meet in the middle.
std::vector<PictureRequest> FirstPagePictures(const FormDesign& design, const std::set<std::wstring>& later,
                                              int dpi) {
  std::vector<PictureRequest> requests;
  std::set<std::pair<int, int>> asked;
  for (const ControlRow& row : design) {
    if (later.count(row.name) != 0 || (row.flags & kHidden)) continue;
    PictureRequest request{0, dpi, 1};
    if (row.kind == ControlKind::Picture) request.resourceId = row.pictureId;
    if (row.kind == ControlKind::PictureButton) request = PictureRequest{row.images.resourceId, dpi, row.images.count};
    if (request.resourceId != 0 && asked.insert({request.resourceId, request.cells}).second) {
      requests.push_back(request);
    }
  }
  if (requests.size() > 2) std::reverse(requests.begin() + 1, requests.end());
  return requests;
}

UniqueIcon LoadIconOfSize(HINSTANCE instance, int id, int size) {
  if (id == 0) return UniqueIcon();
  return UniqueIcon(
      static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

// One window class per window icon, the icons at the system DPI in it: a
// window has them from its start, where each icon set afterwards costs the
// window system another round (under Wine, converting the icons for X).
// No icon: the system's, in the plain class.
std::wstring FormClassWithIcon(HINSTANCE instance, const DpiFunctions& calls, int iconId, int systemDpi) {
  std::wstring name = kFormClass;
  ClassIcons icons;
  if (iconId != 0) {
    name += L"#" + std::to_wstring(iconId);
    auto shared = [&](int metric) {
      const int size = SystemMetricAt(calls, metric, systemDpi);
      // Shared: the system keeps them as long as the class may be used.
      return static_cast<HICON>(
          ::LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, LR_SHARED));
    };
    icons = ClassIcons{shared(SM_CXICON), shared(SM_CXSMICON)};
  }
  RegisterWindowClassOnce(instance, name.c_str(), Form::WindowProc, icons);
  return name;
}

RECT WorkArea(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (monitor && ::GetMonitorInfoW(monitor, &info)) return info.rcWork;
  return RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

Form::Form(Application& application, FormSettings settings, const FormDesign& design)
    : application_(application), settings_(std::move(settings)), pictures_(application.Instance()) {
  // The window is made for the system DPI, which is the primary monitor's;
  // it is checked against the window's own once it is made.
  dpi_ = SystemDpi(application_.DpiCalls());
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
  if (window_) ::DestroyWindow(window_);
  window_ = nullptr;
}

void Form::CreateMainWindow() {
  HINSTANCE instance = application_.Instance();
  const DpiFunctions& calls = application_.DpiCalls();
  const std::wstring windowClass = FormClassWithIcon(instance, calls, settings_.iconId, dpi_);
  // Made where it shows and at its size for the system DPI: moving a window
  // once it is made costs the window system a second round.
  const RECT frame = FrameRect(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), nullptr);
  window_ = ::CreateWindowExW(kFormExStyle, windowClass.c_str(), settings_.caption.c_str(), kFormStyle, frame.left,
                              frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              instance, this);
  if (!window_) throw QarnError(L"Cannot create the window " + settings_.caption);
  // The monitor's DPI scales everything (the system DPI where Windows
  // cannot tell); on a monitor of another, the window is placed again. So
  // is a window larger than the screen: Windows cuts one to the screen's
  // size while it is made, before the form can answer for its size.
  const int windowDpi = WindowDpi(calls, window_);
  RECT made{};
  ::GetWindowRect(window_, &made);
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
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(BaseFont()), FALSE);
}

RECT Form::FrameRect(HMONITOR monitor, const RECT* suggested) {
  const SIZE client{Scale(settings_.clientWidth), Scale(settings_.clientHeight)};
  const SIZE frame = FrameSizeForClient(application_.DpiCalls(), client, kFormStyle, kFormExStyle, dpi_);
  frameSize_ = frame;
  POINT origin{0, 0};
  if (suggested) {
    origin = POINT{suggested->left, suggested->top};
  } else {
    const RECT work = WorkArea(monitor);
    // Centred; a window larger than the screen keeps its title bar on it,
    // where it can be taken and moved.
    origin.x = std::max<LONG>(work.left, work.left + (work.right - work.left - frame.cx) / 2);
    origin.y = std::max<LONG>(work.top, work.top + (work.bottom - work.top - frame.cy) / 2);
  }
  return RECT{origin.x, origin.y, origin.x + frame.cx, origin.y + frame.cy};
}

void Form::PlaceWindow(const RECT* suggested) {
  const RECT frame = FrameRect(::MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), suggested);
  ::SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  KeepClientAsDesigned();
}

void Form::KeepClientAsDesigned() {
  // Some window managers add a menu-less frame of their own size: make sure
  // the client area is exactly as designed.
  const SIZE client{Scale(settings_.clientWidth), Scale(settings_.clientHeight)};
  RECT actual;
  ::GetClientRect(window_, &actual);
  if (actual.right != client.cx || actual.bottom != client.cy) {
    frameSize_ = SIZE{frameSize_.cx + client.cx - actual.right, frameSize_.cy + client.cy - actual.bottom};
    ::SetWindowPos(window_, nullptr, 0, 0, frameSize_.cx, frameSize_.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Form::LoadIcons() {
  HINSTANCE instance = application_.Instance();
  const DpiFunctions& calls = application_.DpiCalls();
  bigIcon_ = LoadIconOfSize(instance, settings_.iconId, SystemMetricAt(calls, SM_CXICON, dpi_));
  smallIcon_ = LoadIconOfSize(instance, settings_.iconId, SystemMetricAt(calls, SM_CXSMICON, dpi_));
  HICON fallback = ::LoadIconW(nullptr, IDI_APPLICATION);
  ::SendMessageW(window_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(bigIcon_ ? bigIcon_.get() : fallback));
  ::SendMessageW(window_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_.get() : fallback));
}

int Form::Scale(int designPixels) const { return ScaleToDpi(designPixels, dpi_); }

HFONT Form::Font(const FontSpec& design) {
  return fonts_.Get(ScaleFont(design.face.empty() ? settings_.font : design, dpi_));
}

RECT Form::PlacementOf(const Control& control, HWND parent) const {
  RECT bounds = ToRect(ScaleBounds(control.DesignBounds(), dpi_));
  if (control.Design().flags & kFillParent) ::GetClientRect(parent, &bounds);
  if (control.Design().kind == ControlKind::DropDownList) bounds.bottom = bounds.top + Scale(kDropDownHeight);
  return bounds;
}

void Form::ApplyDpi(int dpi, const RECT* suggested) {
  if (dpi <= 0) return;
  dpi_ = dpi;
  PlaceWindow(suggested);
  LoadIcons();
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(BaseFont()), FALSE);
  // In creation order: a container has its new size before what it holds.
  // A pending control is made later at the DPI of then.
  for (auto& control : controls_) {
    if (!control->Created()) continue;
    HWND parent = ::GetParent(control->Handle());
    control->ApplyDpi(PlacementOf(*control, parent));
  }
  ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::unique_ptr<Control> Form::MakeControl(const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::PageControl: return std::make_unique<PageControl>(*this, row);
    case ControlKind::Page: return std::make_unique<Page>(*this, row);
    case ControlKind::Panel: return std::make_unique<Panel>(*this, row);
    case ControlKind::Picture: return std::make_unique<PictureBox>(*this, row);
    case ControlKind::Label: return std::make_unique<Label>(*this, row);
    case ControlKind::PictureButton: return std::make_unique<PictureButton>(*this, row);
    case ControlKind::CheckBox: return std::make_unique<CheckBox>(*this, row);
    case ControlKind::DropDownList: return std::make_unique<DropDownList>(*this, row);
    case ControlKind::EditBox: return std::make_unique<EditBox>(*this, row);
  }
  throw QarnError(L"Unknown kind of control " + row.name);
}

void Form::Build(const FormDesign& design, const std::set<std::wstring>& later) {
  for (const ControlRow& row : design) {
    Control* container = nullptr;
    if (!row.parent.empty()) {
      container = FindControl(row.parent);
      if (!container) throw QarnError(L"The design places " + row.name + L" in a missing " + row.parent);
    }
    controls_.push_back(MakeControl(row));
    Control& control = *controls_.back();
    if (later.count(row.name) != 0) {
      control.Defer();
      pending_.push_back(&control);
    } else {
      HWND parent = container ? container->Handle() : window_;
      control.Create(parent, PlacementOf(control, parent));
    }
    if (row.kind == ControlKind::Page) {
      auto* pages = dynamic_cast<PageControl*>(container);
      if (!pages) throw QarnError(L"The page " + row.name + L" lies outside a page control");
      pages->AddPage(static_cast<Page&>(control));
    }
  }
  for (const auto& control : controls_) {
    if (control->Created()) PutPictureBeneath(*control, FindControl(control->Design().parent));
  }
  for (auto& control : controls_) {
    auto* pages = dynamic_cast<PageControl*>(control.get());
    if (!pages || pages->PageCount() == 0) continue;
    int active = 0;
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (pages->PageAt(i).Design().flags & kActivePage) active = i;
    }
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (pages->PageAt(i).Created()) pages->PageAt(i).SetVisible(false);
    }
    pages->SetActivePageIndex(active);
  }
  // Focus rectangles appear once the keyboard is used, as in dialogs.
  SetFocusCuesHidden(true);
}

void Form::CreatePendingControls() {
  // Taken whole first: a control asked for its window while these are made
  // must not start the same work again.
  std::vector<Control*> pending;
  pending.swap(pending_);
  for (Control* control : pending) {
    Control* container = FindControl(control->Design().parent);
    HWND parent = container ? container->Handle() : window_;
    // A page comes hidden: only its page control shows one.
    control->Create(parent, PlacementOf(*control, parent), control->Design().kind != ControlKind::Page);
    if (!focusCuesShown_) {
      ::SendMessageW(control->Handle(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    }
  }
  for (const Control* control : pending) PutPictureBeneath(*control, FindControl(control->Design().parent));
}

void Form::ForEachControlWithin(const Control& container, void (Control::*action)()) {
  for (const auto& control : controls_) {
    // Up the design's parents: no window needs asking.
    for (const Control* parent = FindControl(control->Design().parent); parent;
         parent = FindControl(parent->Design().parent)) {
      if (parent == &container) {
        ((*control).*action)();
        break;
      }
    }
  }
}

void Form::SetFocusCuesHidden(bool hidden) {
  // Kept here rather than in the window's UI state: not every system hands
  // that state on to owner-drawn buttons.
  if (focusCuesShown_ == !hidden) return;
  focusCuesShown_ = !hidden;
  // The standard controls (the drive list, the edit box) follow the
  // window's UI state; ours follow the flag above.
  ::SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(hidden ? UIS_SET : UIS_CLEAR, UISF_HIDEFOCUS), 0);
  for (const auto& control : controls_) control->Invalidate();
}

Control* Form::FindControl(const std::wstring& name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

Control* Form::FindControlById(int id) const {
  for (const auto& control : controls_) {
    if (control->Id() == id) return control.get();
  }
  return nullptr;
}

void Form::Show() {
  ::ShowWindow(window_, SW_SHOWNORMAL);
  ::UpdateWindow(window_);
  pictures_.DropPrefetched();
}

void Form::Hide() { ::ShowWindow(window_, SW_HIDE); }

bool Form::Visible() const { return window_ && ::IsWindowVisible(window_); }

void Form::Close() {
  Hide();
  if (application_.MainForm() == this) application_.Terminate();
}

void Form::SetCaption(const std::wstring& caption) { ::SetWindowTextW(window_, caption.c_str()); }

std::wstring Form::Caption() const {
  const int length = ::GetWindowTextLengthW(window_);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window_, text.data(), length + 1)));
  return text;
}

int Form::ClientWidth() const {
  RECT client;
  ::GetClientRect(window_, &client);
  return ScaleFromDpi(client.right, dpi_);
}

int Form::ClientHeight() const {
  RECT client;
  ::GetClientRect(window_, &client);
  return ScaleFromDpi(client.bottom, dpi_);
}

void Form::FocusFirstControl() {
  if (::GetActiveWindow() != window_) return;  // focusing would steal activation
  HWND first = ::GetNextDlgTabItem(window_, nullptr, FALSE);
  ::SetFocus(first && ::IsWindowVisible(first) ? first : window_);
}

bool Form::HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  // Whoever presses a key finds their way by the focus rectangle from now on.
  SetFocusCuesHidden(false);
  if (message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_ESCAPE: return PressCancel();
    case VK_RETURN: return PressFocusedButton(message);
    case VK_TAB: return MoveFocus(message);
    default: return false;
  }
}

bool Form::PressCancel() {
  HWND focus = ::GetFocus();
  if (dynamic_cast<DropDownList*>(Control::FromHandle(focus)) &&
      ::SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0)) {
    return false;  // Esc closes the open list first
  }
  for (const auto& control : controls_) {
    auto* button = dynamic_cast<PictureButton*>(control.get());
    if (button && button->IsCancel() && button->CanFocus()) {
      button->Click();
      return true;
    }
  }
  return false;
}

bool Form::PressFocusedButton(const MSG& message) {
  auto* button = dynamic_cast<PictureButton*>(Control::FromHandle(::GetFocus()));
  if (!button || !button->CanFocus()) return false;
  // A held key repeats: one press is one click, or a held Enter would walk
  // on through every page that puts the focus on its own button.
  const bool repeated = (message.lParam & (1 << 30)) != 0;
  if (!repeated) button->Click();
  return true;
}

bool Form::MoveFocus(const MSG& message) {
  const LRESULT wants = ::SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                       reinterpret_cast<LPARAM>(&message));
  if (wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
  HWND next = ::GetNextDlgTabItem(window_, ::GetFocus(), ::GetKeyState(VK_SHIFT) < 0);
  if (next) ::SetFocus(next);
  return true;
}

Form* Form::FromHandle(HWND window) {
  // Asked for every message the program takes: the window's procedure and
  // bytes are read in the program itself, where a window property would be
  // a trip to the window server on some systems.
  if (!window || reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)) != &WindowProc) {
    return nullptr;
  }
  return static_cast<Form*>(WindowObject(window));
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Form*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowObject(window, self);
  }
  auto* self = static_cast<Form*>(WindowObject(window));
  if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowObject(window, nullptr);
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  return GuardCallback(self->application_, 0, [&] { return self->Dispatch(message, wParam, lParam); });
}

LRESULT Form::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        if (focus && ::IsChild(window_, focus)) lastFocus_ = focus;
      } else {
        if (onActivate) onActivate();
        if (lastFocus_ && ::IsWindow(lastFocus_) && ::IsWindowVisible(lastFocus_) &&
            ::IsWindowEnabled(lastFocus_)) {
          ::SetFocus(lastFocus_);
        } else {
          FocusFirstControl();
        }
      }
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_GETMINMAXINFO: {
      // At 200 % on a small screen the window is larger than the screen;
      // some systems would otherwise cut it to the screen's size.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, frameSize_.cx);
      limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, frameSize_.cy);
      return 0;
    }
    case WM_DPICHANGED:
      // Moved to a monitor of another scale (or its scale was changed).
      ApplyDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SETCURSOR:
      if (application_.ApplyScreenCursor()) return TRUE;
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintWindow(window_, [this](HDC dc) {
        RECT client;
        ::GetClientRect(window_, &client);
        FillSolid(dc, client, settings_.colour);
      });
      return 0;
    case WM_PRINTCLIENT: {
      RECT client;
      ::GetClientRect(window_, &client);
      FillSolid(reinterpret_cast<HDC>(wParam), client, settings_.colour);
      return 0;
    }
    default:
      if (Control::ReflectToChild(message, wParam, lParam, result)) return result;
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace gui
