/*
 * Looks up the facts that a control or form of ours gives for a window, and answers WM_GETOBJECT
 * with an AccessibleWindow that wraps the system's standard client object. ReadingOrder flattens
 * pass-through panels so that their shown, read children appear in their place, in the order
 * Form::ChildrenOf yields them. ReadingParent climbs past the same pass-through windows, so the
 * two agree on who reads whom. AnnounceNewContent raises WinEvents that make a reader start the
 * window again.
 */
#include "gui/Accessibility.h"

#include "gui/AccessibilityLibrary.h"
#include "gui/AccessibleWindow.h"
#include "gui/Control.h"
#include "gui/Form.h"

namespace gui {
namespace {

// Depth-first: a pass-through control adds its own children at its position instead of itself, and
// a hidden or unread control adds nothing, not even what it holds.
void AppendReadingOrder(const Form& form, const Control* container, std::vector<HWND>& order) {
  for (Control* control : form.ChildrenOf(container)) {
    HWND window = control->Handle();
    if (!window || !::IsWindowVisible(window)) continue;
    const AccessibleFacts facts = control->Facts();
    if (!facts.read) continue;
    if (facts.passThrough) {
      AppendReadingOrder(form, control, order);
    } else {
      order.push_back(window);
    }
  }
}

}  // namespace

std::optional<AccessibleFacts> FactsOfWindow(HWND window) {
  if (const Control* control = Control::FromHandle(window)) return control->Facts();
  if (const Form* form = Form::FromHandle(window)) return form->Facts();
  return std::nullopt;
}

std::vector<HWND> ReadingOrder(HWND window) {
  std::vector<HWND> order;
  if (const Control* control = Control::FromHandle(window)) {
    // A control that is not passed through reads no children, so its list stays empty.
    if (control->Facts().passThrough) AppendReadingOrder(control->Owner(), control, order);
  } else if (const Form* form = Form::FromHandle(window)) {
    AppendReadingOrder(*form, nullptr, order);
  }
  return order;
}

HWND ReadingParent(HWND window) {
  for (HWND parent = ::GetParent(window); parent; parent = ::GetParent(parent)) {
    const auto facts = FactsOfWindow(parent);
    // A window of another program has no facts and also ends the climb; nullptr comes back only
    // when every ancestor is a pass-through of ours.
    if (!facts || !facts->passThrough) return parent;
  }
  return nullptr;
}

LRESULT AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId) {
  // Only the client object is ours; the frame, the caret and any other id get 0, which leaves them
  // to the default handling.
  if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
  const auto facts = FactsOfWindow(window);
  if (!facts || !facts->read || !LoadAccessibilityLibrary()) return 0;
  ComPtr<IAccessible> standard;
  if (FAILED(StandardClientObject(window, standard.put())) || !standard) return 0;
  auto* object = new AccessibleWindow(window, std::move(standard));
  const LRESULT result = ResultFromObject(object, flags);
  object->Release();  // the result holds its own reference
  // A negative LRESULT is a failure HRESULT from LresultFromObject, and 0 hands the question back
  // to the system.
  return result < 0 ? 0 : result;
}

void AnnounceNewContent(HWND window) {
  ::NotifyWinEvent(EVENT_OBJECT_REORDER, window, OBJID_CLIENT, CHILDID_SELF);
  // A new page is read as a new dialog is: from the top.
  ::NotifyWinEvent(EVENT_SYSTEM_DIALOGSTART, window, OBJID_WINDOW, CHILDID_SELF);
  // Focus is announced again only when it lies inside the window, so the reader starts from that
  // control.
  if (HWND focus = ::GetFocus(); focus && ::IsChild(window, focus)) {
    ::NotifyWinEvent(EVENT_OBJECT_FOCUS, focus, OBJID_CLIENT, CHILDID_SELF);
  }
}

}  // namespace gui
