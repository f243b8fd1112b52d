#include "gui/Form.h"

#include <commctrl.h>

#include "gui/Application.h"
#include "gui/CheckBox.h"
#include "gui/Containers.h"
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
constexpr wchar_t kFormProperty[] = L"QarnForm";
constexpr DWORD kFormStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;
constexpr int kDropDownHeight = 240;

UniqueIcon LoadIconOfSize(HINSTANCE instance, int id, int widthMetric, int heightMetric) {
  if (id == 0) return UniqueIcon();
  return UniqueIcon(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON,
                                                     ::GetSystemMetrics(widthMetric),
                                                     ::GetSystemMetrics(heightMetric), 0)));
}

}  // namespace

Form::Form(Application& application, FormSettings settings, const FormDesign& design)
    : application_(application), settings_(std::move(settings)), pictures_(application.Instance()) {
  CreateMainWindow();
  try {
    Build(design);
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
  RegisterWindowClassOnce(instance, kFormClass, WindowProc);
  RECT frame{0, 0, settings_.clientWidth, settings_.clientHeight};
  ::AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  window_ = ::CreateWindowExW(kFormExStyle, kFormClass, settings_.caption.c_str(), kFormStyle, left, top,
                              width, height, nullptr, nullptr, instance, this);
  if (!window_) throw QarnError(L"Cannot create the window " + settings_.caption);

  // Some window managers add a menu-less frame of their own size: make sure
  // the client area is exactly as designed.
  RECT client;
  ::GetClientRect(window_, &client);
  if (client.right != settings_.clientWidth || client.bottom != settings_.clientHeight) {
    ::SetWindowPos(window_, nullptr, 0, 0, width + settings_.clientWidth - client.right,
                   height + settings_.clientHeight - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  bigIcon_ = LoadIconOfSize(instance, settings_.iconId, SM_CXICON, SM_CYICON);
  smallIcon_ = LoadIconOfSize(instance, settings_.iconId, SM_CXSMICON, SM_CYSMICON);
  HICON fallback = ::LoadIconW(nullptr, IDI_APPLICATION);
  ::SendMessageW(window_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(bigIcon_ ? bigIcon_.get() : fallback));
  ::SendMessageW(window_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_.get() : fallback));
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(BaseFont()), FALSE);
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

void Form::Build(const FormDesign& design) {
  for (const ControlRow& row : design) {
    HWND parent = window_;
    Control* container = nullptr;
    if (!row.parent.empty()) {
      container = FindControl(row.parent);
      if (!container) throw QarnError(L"The design places " + row.name + L" in a missing " + row.parent);
      parent = container->Handle();
    }
    RECT bounds{row.bounds.left, row.bounds.top, row.bounds.left + row.bounds.width,
                row.bounds.top + row.bounds.height};
    if (row.flags & kFillParent) ::GetClientRect(parent, &bounds);
    if (row.kind == ControlKind::DropDownList) bounds.bottom = bounds.top + kDropDownHeight;

    controls_.push_back(MakeControl(row));
    Control& control = *controls_.back();
    control.Create(parent, bounds);
    if (row.kind == ControlKind::Page) {
      auto* pages = dynamic_cast<PageControl*>(container);
      if (!pages) throw QarnError(L"The page " + row.name + L" lies outside a page control");
      pages->AddPage(static_cast<Page&>(control));
    }
  }
  // New windows go beneath their siblings; pictures belong beneath all.
  for (auto& control : controls_) {
    if (control->Design().kind == ControlKind::Picture) {
      ::SetWindowPos(control->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  for (auto& control : controls_) {
    auto* pages = dynamic_cast<PageControl*>(control.get());
    if (!pages || pages->PageCount() == 0) continue;
    int active = 0;
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (pages->PageAt(i).Design().flags & kActivePage) active = i;
    }
    for (int i = 0; i < pages->PageCount(); ++i) pages->PageAt(i).SetVisible(false);
    pages->SetActivePageIndex(active);
  }
  // Focus rectangles appear once the keyboard is used, as in dialogs.
  SetFocusCuesHidden(true);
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
  return client.right;
}

int Form::ClientHeight() const {
  RECT client;
  ::GetClientRect(window_, &client);
  return client.bottom;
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
  return window ? static_cast<Form*>(::GetPropW(window, kFormProperty)) : nullptr;
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Form*>(create->lpCreateParams);
    self->window_ = window;
    ::SetPropW(window, kFormProperty, self);
  }
  Form* self = FromHandle(window);
  if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::RemovePropW(window, kFormProperty);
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
