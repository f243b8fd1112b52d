/*
 * Implements IAccessible for one window. Role, name, value, state, default action and children are
 * read from FactsOfWindow on each call, while parent, location, selection changes, hit testing and
 * spatial navigation go to the standard client object. Each query about the object first passes
 * CheckSelf, so once the window is destroyed or is no longer ours the answers become
 * RPC_E_DISCONNECTED, and CHILDID_SELF is the only child id accepted. Children are the windows of
 * ReadingOrder, numbered from 1 and handed out as their own client objects, so each one answers
 * its own WM_GETOBJECT.
 */
#include "gui/AccessibleWindow.h"

#include <algorithm>
#include <vector>

#include "gui/Accessibility.h"
#include "gui/AccessibilityLibrary.h"

namespace gui {
namespace {

// Children are separate objects, so CHILDID_SELF as VT_I4 is the only child id this object answers
// for.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

VARIANT Empty() {
  VARIANT result{};
  result.vt = VT_EMPTY;
  return result;
}

VARIANT Integer(long value) {
  VARIANT result = Empty();
  result.vt = VT_I4;
  result.lVal = value;
  return result;
}

// The client object of a window, as the object a parent hands out for it.
VARIANT ObjectOf(HWND window) {
  VARIANT result = Empty();
  IDispatch* object = nullptr;
  // On failure the result stays VT_EMPTY, and callers test that instead of an HRESULT.
  if (window && SUCCEEDED(ClientObjectOf(window, &object)) && object) {
    result.vt = VT_DISPATCH;
    result.pdispVal = object;
  }
  return result;
}

// The states the window tells: shown, enabled, focusable, focused.
long WindowState(HWND window) {
  long state = 0;
  if (!::IsWindowVisible(window)) state |= STATE_SYSTEM_INVISIBLE;
  const bool enabled = ::IsWindowEnabled(window) != FALSE;
  if (!enabled) state |= STATE_SYSTEM_UNAVAILABLE;
  // Focusable only when the window is enabled and a tab stop, so a disabled button is never
  // offered as a focus target.
  if (enabled && (::GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP)) state |= STATE_SYSTEM_FOCUSABLE;
  if (::GetFocus() == window) state |= STATE_SYSTEM_FOCUSED;
  return state;
}

}  // namespace

// references_ starts at 1 and belongs to whoever called new, as AnswerGetObject does.
AccessibleWindow::AccessibleWindow(HWND window, ComPtr<IAccessible> standard)
    : window_(window), standard_(std::move(standard)) {}

HRESULT AccessibleWindow::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  // No IEnumVARIANT: the children are the ones get_accChild hands out, not
  // the system's list of child windows (which holds the pictures).
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleWindow::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }

// The destructor is private, so the object is deleted only here, when the count reaches zero.
ULONG AccessibleWindow::Release() {
  const LONG left = ::InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT AccessibleWindow::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT AccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT AccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

HRESULT AccessibleWindow::CheckSelf(const VARIANT& child) const {
  // Once the handle no longer maps to a control or form of ours, FactsOfWindow gives none, and
  // that also counts as disconnected.
  if (!::IsWindow(window_) || !FactsOfWindow(window_)) return RPC_E_DISCONNECTED;
  return IsSelf(child) ? S_OK : E_INVALIDARG;
}

HRESULT AccessibleWindow::Text(const VARIANT& child, std::wstring AccessibleFacts::*field, BSTR* text) const {
  if (!text) return E_POINTER;
  *text = nullptr;
  if (const HRESULT checked = CheckSelf(child); FAILED(checked)) return checked;
  // Dereferenced without a check because CheckSelf has just found facts; the member pointer picks
  // name, value or defaultAction.
  const std::wstring value = (*FactsOfWindow(window_)).*field;
  // An empty text gives S_FALSE with a null BSTR, meaning there is no such text rather than an
  // empty one; a returned BSTR is the caller's to free.
  if (value.empty()) return S_FALSE;
  *text = AllocateText(value.data(), static_cast<UINT>(value.size()));
  return *text ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleWindow::get_accParent(IDispatch** parent) {
  if (!::IsWindow(window_)) return RPC_E_DISCONNECTED;
  return standard_->get_accParent(parent);
}

HRESULT AccessibleWindow::get_accChildCount(long* count) {
  if (!count) return E_POINTER;
  *count = 0;
  // The count belongs to the object itself, so it is checked as CHILDID_SELF; ReadingOrder is
  // built again on each call and so follows windows shown or hidden since the last one.
  if (const HRESULT checked = CheckSelf(Integer(CHILDID_SELF)); FAILED(checked)) return checked;
  *count = static_cast<long>(ReadingOrder(window_).size());
  return S_OK;
}

HRESULT AccessibleWindow::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (const HRESULT checked = CheckSelf(Integer(CHILDID_SELF)); FAILED(checked)) return checked;
  if (child.vt != VT_I4) return E_INVALIDARG;
  const std::vector<HWND> children = ReadingOrder(window_);
  // Child ids are 1-based: with three windows in reading order, ids 1 to 3 map to indices 0 to 2,
  // and 0 or 4 are rejected.
  if (child.lVal < 1 || child.lVal > static_cast<long>(children.size())) return E_INVALIDARG;
  VARIANT found = ObjectOf(children[static_cast<size_t>(child.lVal - 1)]);
  // A child whose client object cannot be had is a failure here, not an empty answer.
  if (found.vt != VT_DISPATCH) return E_FAIL;
  *object = found.pdispVal;
  return S_OK;
}

HRESULT AccessibleWindow::get_accName(VARIANT child, BSTR* name) { return Text(child, &AccessibleFacts::name, name); }

HRESULT AccessibleWindow::get_accValue(VARIANT child, BSTR* value) {
  return Text(child, &AccessibleFacts::value, value);
}

HRESULT AccessibleWindow::get_accDescription(VARIANT child, BSTR* description) {
  if (!description) return E_POINTER;
  *description = nullptr;
  // Description, help and shortcut are never given: S_FALSE after the same checks.
  const HRESULT checked = CheckSelf(child);
  return FAILED(checked) ? checked : S_FALSE;
}

HRESULT AccessibleWindow::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  *role = Empty();
  if (const HRESULT checked = CheckSelf(child); FAILED(checked)) return checked;
  *role = Integer(FactsOfWindow(window_)->role);
  return S_OK;
}

// States the window tells are combined with the control's own; a focused control whose facts hold
// STATE_SYSTEM_CHECKED answers CHECKED together with FOCUSED and whatever else the window tells.
HRESULT AccessibleWindow::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  *state = Empty();
  if (const HRESULT checked = CheckSelf(child); FAILED(checked)) return checked;
  *state = Integer(WindowState(window_) | FactsOfWindow(window_)->state);
  return S_OK;
}

HRESULT AccessibleWindow::get_accHelp(VARIANT child, BSTR* help) {
  if (!help) return E_POINTER;
  *help = nullptr;
  const HRESULT checked = CheckSelf(child);
  return FAILED(checked) ? checked : S_FALSE;
}

HRESULT AccessibleWindow::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  if (file) *file = nullptr;
  if (topic) *topic = 0;
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleWindow::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (!shortcut) return E_POINTER;
  *shortcut = nullptr;
  const HRESULT checked = CheckSelf(child);
  return FAILED(checked) ? checked : S_FALSE;
}

HRESULT AccessibleWindow::get_accFocus(VARIANT* focus) {
  if (!focus) return E_POINTER;
  *focus = Empty();
  if (!::IsWindow(window_)) return RPC_E_DISCONNECTED;
  HWND focused = ::GetFocus();
  // The focused window itself answers CHILDID_SELF, and a focused window in the reading order
  // answers its object; focus anywhere else, including deeper inside a child that is not passed
  // through, gives S_FALSE.
  if (focused == window_) {
    *focus = Integer(CHILDID_SELF);
    return S_OK;
  }
  const std::vector<HWND> children = ReadingOrder(window_);
  if (std::find(children.begin(), children.end(), focused) == children.end()) return S_FALSE;
  *focus = ObjectOf(focused);
  return focus->vt == VT_DISPATCH ? S_OK : S_FALSE;
}

HRESULT AccessibleWindow::get_accSelection(VARIANT* selection) {
  if (!selection) return E_POINTER;
  *selection = Empty();
  // No selection is kept, so a live window answers S_FALSE with VT_EMPTY.
  return ::IsWindow(window_) ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT AccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action) {
  return Text(child, &AccessibleFacts::defaultAction, action);
}

HRESULT AccessibleWindow::accSelect(long flags, VARIANT child) {
  if (const HRESULT checked = CheckSelf(child); FAILED(checked)) return checked;
  return standard_->accSelect(flags, child);
}

HRESULT AccessibleWindow::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (const HRESULT checked = CheckSelf(child); FAILED(checked)) return checked;
  return standard_->accLocation(left, top, width, height, child);
}

HRESULT AccessibleWindow::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  *end = Empty();
  if (const HRESULT checked = CheckSelf(start); FAILED(checked)) return checked;
  // First and last child among ours; next and previous among what the
  // reading parent reads; the rest (up, down, left, right) by place.
  switch (direction) {
    case NAVDIR_FIRSTCHILD:
    case NAVDIR_LASTCHILD: {
      const std::vector<HWND> children = ReadingOrder(window_);
      if (children.empty()) return S_FALSE;
      *end = ObjectOf(direction == NAVDIR_FIRSTCHILD ? children.front() : children.back());
      return end->vt == VT_DISPATCH ? S_OK : S_FALSE;
    }
    case NAVDIR_NEXT:
    case NAVDIR_PREVIOUS: {
      // The siblings are what the reading parent reads, so stepping crosses pass-through panels:
      // with a panel holding B and C between A and D, next of B is C and next of C is D.
      const std::vector<HWND> siblings = ReadingOrder(ReadingParent(window_));
      const auto self = std::find(siblings.begin(), siblings.end(), window_);
      // A window missing from that list, for example a hidden or unread one, has no sibling to
      // step to.
      if (self == siblings.end()) return S_FALSE;
      if (direction == NAVDIR_NEXT && self + 1 != siblings.end()) *end = ObjectOf(*(self + 1));
      if (direction == NAVDIR_PREVIOUS && self != siblings.begin()) *end = ObjectOf(*(self - 1));
      return end->vt == VT_DISPATCH ? S_OK : S_FALSE;
    }
    default:
      // Up, down, left and right depend on where windows lie on screen, which the standard object
      // works out.
      return standard_->accNavigate(direction, start, end);
  }
}

HRESULT AccessibleWindow::accHitTest(long left, long top, VARIANT* child) {
  if (!::IsWindow(window_)) return RPC_E_DISCONNECTED;
  return standard_->accHitTest(left, top, child);
}

HRESULT AccessibleWindow::accDoDefaultAction(VARIANT child) {
  if (const HRESULT checked = CheckSelf(child); FAILED(checked)) return checked;
  // Only controls whose facts name a default action are clicked; the name is not looked at, and
  // BM_CLICK is what is sent.
  if (FactsOfWindow(window_)->defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
  // Posted: the click runs from the message loop, as a user's would, not
  // inside the screen reader's call.
  return ::PostMessageW(window_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
}

// Names and values cannot be set through this object.
HRESULT AccessibleWindow::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleWindow::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace gui
