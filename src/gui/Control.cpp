/*
 * Binds each Control to one child window and routes that window's messages. A window of the
 * layer's own class finds its object through the window object attached on WM_NCCREATE. A standard
 * control is subclassed instead: its procedure is swapped and the object is kept in GWLP_USERDATA.
 * Both procedures lead to Dispatch, which tracks hovering, answers accessibility requests through
 * the form and detaches on WM_NCDESTROY, then offers HandleMessage before the default procedure.
 * Setters call MakeWindow so that a pending control gets its window, while the getters of a
 * pending control answer from its design row.
 */
#include "gui/Control.h"

#include "gui/Application.h"
#include "gui/DpiScaling.h"
#include "gui/Form.h"
#include "gui/WindowClass.h"
#include "base/QarnError.h"

namespace gui {
namespace {

constexpr wchar_t kOwnClass[] = L"QarnControl";

}  // namespace

// designBounds_ reads row_.bounds, which works because row_ is declared, and so built, before it.
Control::Control(Form& form, ControlRow row)
    : form_(form), row_(std::move(row)), designBounds_(row_.bounds) {}

// Restores a subclassed window's procedure and unhooks the object so that later messages cannot
// reach it; the window itself is not destroyed here.
Control::~Control() {
  if (window_) {
    Detach();
  }
}

HWND Control::MakeWindow() const {
  // One pending control makes the form create every pending one; the result is still null if no
  // window came of it.
  if (pending_) form_.CreatePendingControls();
  return window_;
}

// A page starts hidden whatever its flags say; its page control shows one.
bool Control::StartsVisible() const { return !(row_.flags & kHidden) && row_.kind != ControlKind::Page; }

void Control::Create(HWND parent, const RECT& bounds, bool visible) {
  // Cleared first, so that Visible, Enabled and Caption read the window from now on rather than
  // the row.
  pending_ = false;
  HINSTANCE instance = form_.App().Instance();
  const wchar_t* windowClass = StandardClass();
  if (!windowClass) {
    RegisterWindowClassOnce(instance, kOwnClass, OwnClassProc);
    windowClass = kOwnClass;
  }
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | Style();
  // kHidden wins over a visible argument of true.
  if (visible && !(row_.flags & kHidden)) style |= WS_VISIBLE;
  if (row_.flags & kDisabled) style |= WS_DISABLED;
  // A window of the own class gets this object as its creation parameter, which OwnClassProc reads
  // on WM_NCCREATE; a standard one gets none and is attached after creation, so its creation
  // messages go to its own procedure alone.
  HWND window = ::CreateWindowExW(ExStyle(), windowClass, row_.caption.c_str(), style, bounds.left,
                                  bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                  parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row_.id)),
                                  instance, StandardClass() ? nullptr : this);
  // On failure the control stays without a window, and pending_ is already false.
  if (!window) throw QarnError(L"Cannot create the control " + row_.name);
  if (StandardClass()) {
    Attach(window);
    // The window's own procedure replaced, the object in its user data: a
    // standard control is made by us, and comctl32's subclassing would look
    // its data up in a window property on every message (a trip to the
    // window server each under Wine).
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The old procedure is kept for DefaultProc and for Detach to put back.
    standardProc_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StandardClassProc)));
  }
  ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  AfterCreate();
}

void Control::Attach(HWND window) {
  window_ = window;
  if (!StandardClass()) SetWindowObject(window, this);
}

void Control::Detach() {
  if (!StandardClass()) SetWindowObject(window_, nullptr);
  // Only a subclassed window gets its procedure back and its user data cleared, after which
  // FromHandle no longer finds the object.
  if (standardProc_) {
    ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(standardProc_));
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    standardProc_ = nullptr;
  }
  window_ = nullptr;
}

Control* Control::FromHandle(HWND window) {
  // Known by the procedure we gave the window; one of another process or
  // of a class of someone else's has another, or none we can read.
  if (!window) return nullptr;
  // The procedure tells this layer's windows apart; a window of any other class yields null.
  const auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  if (procedure == &OwnClassProc) return static_cast<Control*>(WindowObject(window));
  if (procedure == &StandardClassProc) return reinterpret_cast<Control*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  return nullptr;
}

LRESULT CALLBACK Control::OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Attaching on WM_NCCREATE lets the rest of creation reach Dispatch; a message sent earlier
  // finds no object and goes to DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    static_cast<Control*>(create->lpCreateParams)->Attach(window);
  }
  auto* self = static_cast<Control*>(WindowObject(window));
  if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
  return GuardCallback(self->form_.App(), 0, [&] { return self->Dispatch(message, wParam, lParam); });
}

LRESULT CALLBACK Control::StandardClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Control*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
  return GuardCallback(self->form_.App(), 0, [&] { return self->Dispatch(message, wParam, lParam); });
}

LRESULT Control::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      // Only the first move after entering starts tracking and raises the enter callback; if
      // TrackMouseEvent fails, the next move tries again and raises the callback again.
      if (!trackingMouse_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
        trackingMouse_ = ::TrackMouseEvent(&track) != FALSE;
        hot_ = true;
        OnHotChanged();
        if (onMouseEnter) onMouseEnter();
      }
      break;
    case WM_MOUSELEAVE:
      // Resetting this lets the next move start tracking again.
      trackingMouse_ = false;
      hot_ = false;
      OnHotChanged();
      if (onMouseLeave) onMouseLeave();
      break;
    case WM_NCPAINT:
      // A window without a frame has nothing to draw outside its client
      // area, yet the default takes a window DC to draw it: several trips
      // to the window server per window and paint under Wine.
      if (!HasFrame()) return 0;
      break;
    case WM_GETOBJECT:
      // A zero answer from the form falls through to the control's own handling.
      if (const LRESULT object = form_.AnswerGetObject(window_, wParam, lParam)) return object;
      break;
    case WM_NCDESTROY: {
      // The default runs first, through the subclassed procedure if there is one, because Detach
      // clears standardProc_, which DefaultProc needs.
      const LRESULT result = DefaultProc(message, wParam, lParam);
      Detach();
      return result;
    }
    default:
      break;
  }
  LRESULT result = 0;
  if (HandleMessage(message, wParam, lParam, result)) return result;
  return DefaultProc(message, wParam, lParam);
}

bool Control::HandleMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

AccessibleFacts Control::Facts() const {
  AccessibleFacts facts;
  facts.name = Caption();
  return facts;
}

bool Control::HasFrame() const {
  // Any of these styles gives the window a non-client area to paint, so WM_NCPAINT keeps its
  // default handling.
  constexpr LONG_PTR kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL;
  constexpr LONG_PTR kFrameExStyles = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
  return (::GetWindowLongPtrW(window_, GWL_STYLE) & kFrameStyles) != 0 ||
         (::GetWindowLongPtrW(window_, GWL_EXSTYLE) & kFrameExStyles) != 0;
}

LRESULT Control::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (standardProc_) return ::CallWindowProcW(standardProc_, window_, message, wParam, lParam);
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

bool Control::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // lParam is the child's window; a window that FromHandle cannot map is left unhandled.
      if (Control* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        child->OnCommand(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (Control* child = FromHandle(item->hwndItem)) {
        child->OnDrawItem(*item);
        result = TRUE;
        return true;
      }
      return false;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (Control* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        // The child decides; when it returns false, the parent's default colouring applies.
        return child->OnControlColour(reinterpret_cast<HDC>(wParam), result);
      }
      return false;
    default:
      return false;
  }
}

void Control::SetVisible(bool visible) {
  // SW_SHOWNA shows the window without activating it.
  if (HWND window = MakeWindow()) ::ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::Visible() const {
  if (pending_) return StartsVisible();
  return window_ && (::GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A pending control lies on a page that is not shown: asking needs no window.
bool Control::Showing() const { return window_ && ::IsWindowVisible(window_); }

void Control::SetEnabled(bool enabled) {
  if (HWND window = MakeWindow()) ::EnableWindow(window, enabled);
}

bool Control::Enabled() const {
  if (pending_) return !(row_.flags & kDisabled);
  return window_ && ::IsWindowEnabled(window_);
}

void Control::SetCaption(const std::wstring& caption) {
  if (HWND window = MakeWindow()) ::SetWindowTextW(window, caption.c_str());
  Invalidate();
}

std::wstring Control::Caption() const {
  if (pending_) return row_.caption;
  if (!window_) return {};
  const int length = ::GetWindowTextLengthW(window_);
  // One extra character for the terminator; the string is then cut to what was actually copied,
  // which may be less than the reported length.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(window_, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied));
  return text;
}

void Control::SetBounds(int left, int top, int width, int height) {
  // The design bounds are stored even when no window could be made, and the form places the window
  // from them.
  designBounds_ = Bounds{left, top, width, height};
  if (!MakeWindow()) return;
  // The form turns the design bounds into device pixels within the parent.
  const RECT placement = form_.PlacementOf(*this, ::GetParent(window_));
  ::SetWindowPos(window_, nullptr, placement.left, placement.top, placement.right - placement.left,
                 placement.bottom - placement.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::ApplyDpi(const RECT& placement) {
  if (!window_) return;
  ::SetWindowPos(window_, nullptr, placement.left, placement.top, placement.right - placement.left,
                 placement.bottom - placement.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  // Pictures of the old scale go; the next paint takes those of the new.
  ReleasePictures();
  OnDpiChanged();
  Invalidate();
}

RECT Control::BoundsInParent() const {
  // Where a control lies is known once it is made: an auto-size label
  // measures its text in its own window.
  RECT bounds{};
  // An empty rectangle is returned when no window could be made.
  if (!MakeWindow()) return bounds;
  ::GetWindowRect(window_, &bounds);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window_), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

int Control::Width() const {
  const RECT bounds = BoundsInParent();
  // Device pixels are converted back to design pixels at the form's DPI.
  return ScaleFromDpi(bounds.right - bounds.left, form_.Dpi());
}

int Control::Height() const {
  const RECT bounds = BoundsInParent();
  return ScaleFromDpi(bounds.bottom - bounds.top, form_.Dpi());
}

HFONT Control::Font() const {
  return form_.Font(row_.font);
}

void Control::Invalidate() const {
  // FALSE leaves the background unerased, so the paint alone covers the area.
  if (window_) ::InvalidateRect(window_, nullptr, FALSE);
}

void Control::DetachHandlers() {
  onMouseEnter = nullptr;
  onMouseLeave = nullptr;
}

}  // namespace gui
