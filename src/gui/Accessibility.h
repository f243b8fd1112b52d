#pragma once
// The windows of the layer as a screen reader reads them (Microsoft Active
// Accessibility): WM_GETOBJECT is answered with an object per window that
// tells the facts its control gives, and a window's children are read in
// the design's order, which is the tab order.
#include <windows.h>

#include <optional>
#include <vector>

#include "gui/AccessibleFacts.h"

namespace gui {

// The facts of a window of ours (a form or a control); none for another's.
std::optional<AccessibleFacts> FactsOfWindow(HWND window);

// What is read inside `window`, in order: its shown child windows in the
// order they were made (the design's, which is the tab order), the content
// of panels and pages in their place, decorative pictures left out.
std::vector<HWND> ReadingOrder(HWND window);

// The window that reads `window` among its children: the nearest ancestor
// that is not passed through.
HWND ReadingParent(HWND window);

// The answer to WM_GETOBJECT for a window of ours; 0 (let the system
// answer) for anything but the client object or when the accessibility
// library cannot be had.
LRESULT AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId);

// Tells screen readers that the window's content changed as a new page
// does: they read it again from its focused control.
void AnnounceNewContent(HWND window);

}  // namespace gui
