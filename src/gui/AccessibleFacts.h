#pragma once
// What a screen reader is told about one window of ours: its role, name,
// value and the states the window itself cannot tell, and whether it is
// read at all. Each kind of control says it of itself (Control::Facts).
#include <windows.h>
#include <oleacc.h>

#include <string>

namespace gui {

struct AccessibleFacts {
  long role = ROLE_SYSTEM_CLIENT;
  std::wstring name;
  std::wstring value;
  long state = 0;  // beyond what the window tells (shown, enabled, focused)
  std::wstring defaultAction;  // empty: none; else BM_CLICK does it
  // A decorative picture is not read at all.
  bool read = true;
  // A panel or page: what it holds is read in its place, so a page reads
  // as one list in the design's order.
  bool passThrough = false;
};

}  // namespace gui
