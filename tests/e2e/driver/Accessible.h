#pragma once
// Another program's window read the way a screen reader reads it: through
// Microsoft Active Accessibility, the window's client object and its
// children one by one.
#include <windows.h>

#include <string>
#include <vector>

struct ReadObject {
  long role = 0;
  std::wstring name;
  std::wstring value;
  long state = 0;
  HWND window = nullptr;  // the window the object is of
};

struct ReadWindowResult {
  bool answered = false;  // the window gave an object at all
  ReadObject self;
  std::vector<ReadObject> children;
};

// Asks the window for its client object (AccessibleObjectFromWindow) and
// reads it and each of its children.
ReadWindowResult ReadAccessible(HWND window);
