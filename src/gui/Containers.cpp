#include "gui/Containers.h"

#include "gui/Accessibility.h"
#include "gui/Form.h"
#include "gui/Painting.h"
#include "gui/PictureBox.h"

namespace gui {
void Container::PaintContent(HDC dc) const {
  RECT client;
  ::GetClientRect(Handle(), &client);
  FillSolid(dc, client, Owner().Colour());
  if (!Owner().Colours().ShowsDecorations()) return;
  // The bottom one first, so pictures overlap as on screen.
  for (auto picture = pictures_.rbegin(); picture != pictures_.rend(); ++picture) {
    if ((*picture)->Visible()) (*picture)->Draw(dc, (*picture)->BoundsInParent());
  }
}

AccessibleFacts Container::Facts() const {
  AccessibleFacts facts;
  facts.role = ROLE_SYSTEM_PANE;
  facts.passThrough = true;
  return facts;
}

bool Container::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // WM_PAINT covers everything
      return true;
    case WM_PAINT:
      PaintWindow(Handle(), [this](HDC dc) { PaintContent(dc); });
      result = 0;
      return true;
    case WM_PRINTCLIENT:
      PaintContent(reinterpret_cast<HDC>(wParam));
      result = 0;
      return true;
    default:
      return ReflectToChild(message, wParam, lParam, result);
  }
}

void PageControl::SetActivePageIndex(int index) {
  // Already shown (the first activation asks again): nothing changes.
  if (index < 0 || index >= PageCount() || index == active_) return;
  HWND focus = ::GetFocus();
  const bool focusOnOldPage =
      active_ >= 0 && focus && ::IsChild(PageAt(active_).Handle(), focus);
  const int previous = active_;
  // Another page than the first: its controls must have their windows.
  if (previous >= 0 && previous != index) Owner().CreatePendingControls();
  active_ = index;
  // The new page takes its pictures before the old one lets go, so those
  // the two share (the buttons) stay decoded.
  Owner().ForEachControlWithin(PageAt(index), &Control::LoadPictures);
  PageAt(index).SetVisible(true);
  if (previous >= 0 && previous != index) {
    PageAt(previous).SetVisible(false);
    Owner().ForEachControlWithin(PageAt(previous), &Control::ReleasePictures);
  }
  if (previous >= 0 && previous != index) {
    // Another page: its first control takes the focus, and screen readers
    // hear of the new content, so that the new page is read.
    Owner().FocusFirstControl();
    AnnounceNewContent(Owner().Handle());
  } else if (focusOnOldPage || (focus && !::IsWindowVisible(focus))) {
    Owner().FocusFirstControl();
  }
}

void PageControl::SetActivePage(const Page& page) {
  for (int i = 0; i < PageCount(); ++i) {
    if (&PageAt(i) == &page) SetActivePageIndex(i);
  }
}

void PageControl::SelectNextPage(bool forward) {
  const int next = active_ + (forward ? 1 : -1);
  if (next >= 0 && next < PageCount()) SetActivePageIndex(next);
}

}  // namespace gui
