#pragma once
// Using another process's windows the way a person would: find them, read
// them, click, choose, tick, press Esc, answer message boxes. Every call
// that could wait on a busy or blocked program has a time limit.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Polls `condition` until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds);

// The visible top-level windows of a process, message boxes included.
std::vector<HWND> TopLevelWindows(DWORD processId);
// Its visible top-level window that is not a dialog box (#32770), or null.
HWND MainWindow(DWORD processId);
// Any control below `parent` (at any depth) with that control ID, or null.
HWND FindControl(HWND parent, int controlId);

std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
bool IsShown(HWND window);  // the window and all its parents are visible

// A click as the mouse gives it. Posted: a click that opens a modal box
// would otherwise block the caller until the box is answered.
void Click(HWND button);
bool IsChecked(HWND checkBox);
// Clicks the box when its state differs from `checked`.
void SetChecked(HWND checkBox, bool checked);

std::vector<std::wstring> ComboItems(HWND combo);
int ComboSelection(HWND combo);
// Selects entry `index` and tells the owner, as a choice from the list does.
void SelectComboItem(HWND combo, int index);

// The Esc key, delivered to the control that has the focus in the
// program's window (or to the window itself).
void PressEscape(HWND topLevel);

// Brings the program's window to the front, as a click on it does; false
// when it would not come within a few seconds.
bool BringToFront(HWND topLevel);
// A key typed on the keyboard (with Shift held when asked): the program's
// window is brought to the front and the key goes to whatever has its focus,
// as the system's input does. False when the window would not come to the
// front or the system refused the input.
bool TypeKey(HWND topLevel, WORD key, bool shift = false);
// The control ID of what has the keyboard focus in the program's window;
// 0 when nothing of that window has it.
int FocusedControlId(HWND topLevel);

struct ShownBox {
  HWND window = nullptr;
  std::wstring caption;
  std::wstring text;
};
// The process's message boxes (dialog class #32770) on screen now.
std::vector<ShownBox> MessageBoxes(DWORD processId);
// Presses the box's OK button (or its only button).
void Answer(const ShownBox& box);
