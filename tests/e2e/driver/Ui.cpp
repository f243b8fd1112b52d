/*
 * Drives another process's windows from outside. Its top-level windows are found by enumerating
 * all windows and keeping the visible ones of that process ID. Controls are found by ID at any
 * depth. Texts and states are read through messages sent with a 5-second limit. Actions are posted
 * messages or SendInput, so the caller never blocks on the program. Message boxes are told apart
 * by the dialog class #32770, and waits poll every 50 ms.
 */
#include "e2e/driver/Ui.h"

namespace {

constexpr UINT kSendTimeout = 5000;
constexpr int kMessageBoxTextId = 0xFFFF;

LRESULT SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // SMTO_ABORTIFHUNG gives up at once on a hung window. On a timeout or failure, result stays 0,
  // so readers then see an empty text, a count of 0 or an unchecked box.
  SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeout, &result);
  return static_cast<LRESULT>(result);
}

struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<ProcessWindows*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Returns TRUE in every case so that the enumeration goes through all top-level windows.
  if (owner == search->processId && IsWindowVisible(window)) search->windows.push_back(window);
  return TRUE;
}

struct ControlSearch {
  int controlId;
  HWND found;
};

BOOL CALLBACK MatchControl(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<ControlSearch*>(context);
  if (GetDlgCtrlID(window) != search->controlId) return TRUE;
  search->found = window;
  // Returning FALSE stops the enumeration, so the first matching descendant is kept.
  return FALSE;
}

BOOL CALLBACK CollectChildren(HWND window, LPARAM context) {
  reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  return TRUE;
}

// Wine and Windows both give the box's text control the ID 0xFFFF; should
// some other box come up, its longest static text is its message.
std::wstring MessageBoxText(HWND box) {
  // The longest-text fallback applies only when the box has no control with ID 0xFFFF.
  if (HWND text = GetDlgItem(box, kMessageBoxTextId)) return WindowText(text);
  std::vector<HWND> children;
  EnumChildWindows(box, CollectChildren, reinterpret_cast<LPARAM>(&children));
  std::wstring longest;
  for (HWND child : children) {
    if (_wcsicmp(ClassName(child).c_str(), L"Static") != 0) continue;
    std::wstring text = WindowText(child);
    if (text.size() > longest.size()) longest = text;
  }
  return longest;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  // The condition is checked before the deadline. Example: WaitUntil(c, 0) checks c once, then
  // returns false if it did not hold.
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(50);
  }
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
  ProcessWindows search{processId, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

HWND MainWindow(DWORD processId) {
  for (HWND window : TopLevelWindows(processId)) {
    // Takes the first visible non-dialog window in enumeration order; message boxes are skipped.
    if (ClassName(window) != L"#32770") return window;
  }
  return nullptr;
}

HWND FindControl(HWND parent, int controlId) {
  if (!parent) return nullptr;
  ControlSearch search{controlId, nullptr};
  EnumChildWindows(parent, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring WindowText(HWND window) {
  if (!window) return L"";
  const auto length = SendWithTimeout(window, WM_GETTEXTLENGTH, 0, 0);
  // The +1 leaves room for the terminating null that WM_GETTEXT writes. The copied count excludes
  // it, so the resize trims the string to the text.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied = SendWithTimeout(window, WM_GETTEXT, text.size(),
                                      reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(copied));
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = L"";
  // The buffer starts empty, so a failed call (for example on a null window) yields an empty name.
  // Names are cut at 255 characters.
  GetClassNameW(window, name, 256);
  return name;
}

// IsWindowVisible is true only when the window and all its parents have WS_VISIBLE.
bool IsShown(HWND window) { return window && IsWindowVisible(window); }

void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

bool IsChecked(HWND checkBox) {
  return SendWithTimeout(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetChecked(HWND checkBox, bool checked) {
  // No click is posted when the box is already in that state. Because the click is posted, the
  // call then waits up to 3 seconds for the new state and does not report whether it came.
  if (IsChecked(checkBox) == checked) return;
  Click(checkBox);
  WaitUntil([&] { return IsChecked(checkBox) == checked; }, 3000);
}

std::vector<std::wstring> ComboItems(HWND combo) {
  std::vector<std::wstring> items;
  const auto count = SendWithTimeout(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const auto length = SendWithTimeout(combo, CB_GETLBTEXTLEN, i, 0);
    std::wstring item(static_cast<size_t>(length) + 1, L'\0');
    const auto copied = SendWithTimeout(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&item[0]));
    // CB_ERR (-1) from an invalid index becomes an empty item rather than a negative size.
    item.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
    items.push_back(item);
  }
  return items;
}

int ComboSelection(HWND combo) {
  return static_cast<int>(SendWithTimeout(combo, CB_GETCURSEL, 0, 0));
}

void SelectComboItem(HWND combo, int index) {
  // CB_SETCURSEL does not notify the owner. CBN_SELCHANGE is therefore posted to the parent with
  // the control's ID and handle, as a choice from the list would send it.
  SendWithTimeout(combo, CB_SETCURSEL, index, 0);
  PostMessageW(GetParent(combo), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

void PressEscape(HWND topLevel) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(topLevel, nullptr);
  HWND target = topLevel;
  // Right after a message box closes, the thread may still name the box as
  // its focus; a key for the wizard must go to the wizard.
  if (GetGUIThreadInfo(thread, &info) && info.hwndFocus &&
      GetAncestor(info.hwndFocus, GA_ROOT) == topLevel) {
    target = info.hwndFocus;
  }
  // The scan code goes in bits 16–23 and the repeat count of 1 in bits 0–15. The key-up also sets
  // bit 30 (key was down) and bit 31 (being released).
  const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, scanCode | 1);
  PostMessageW(target, WM_KEYUP, VK_ESCAPE, scanCode | 1 | (1u << 30) | (1u << 31));
}

namespace {

INPUT KeyInput(WORD key, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

bool BringToFront(HWND topLevel) {
  // SetForegroundWindow can be refused, so success is judged only by the foreground window, polled
  // for up to 3 seconds.
  if (GetForegroundWindow() != topLevel) SetForegroundWindow(topLevel);
  return WaitUntil([&] { return GetForegroundWindow() == topLevel; }, 3000);
}

bool TypeKey(HWND topLevel, WORD key, bool shift) {
  if (!BringToFront(topLevel)) return false;
  std::vector<INPUT> inputs;
  // Shift goes down before the key and comes up after it, all in one SendInput batch.
  if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
  // SendInput returns how many events it inserted; anything short of the whole batch counts as
  // refused.
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

int FocusedControlId(HWND topLevel) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(topLevel, nullptr);
  if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) return 0;
  // Focus inside another root window, such as a message box, gives 0 rather than that control's
  // ID.
  if (GetAncestor(info.hwndFocus, GA_ROOT) != topLevel) return 0;
  return GetDlgCtrlID(info.hwndFocus);
}

std::vector<ShownBox> MessageBoxes(DWORD processId) {
  std::vector<ShownBox> boxes;
  for (HWND window : TopLevelWindows(processId)) {
    if (ClassName(window) != L"#32770") continue;
    // The caption is the box's title; the text comes from MessageBoxText.
    boxes.push_back({window, WindowText(window), MessageBoxText(window)});
  }
  return boxes;
}

void Answer(const ShownBox& box) {
  if (HWND ok = GetDlgItem(box.window, IDOK)) {
    Click(ok);
    return;
  }
  // A box with no IDOK control gets the IDOK command posted to it directly.
  PostMessageW(box.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}
