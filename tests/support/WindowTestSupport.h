#pragma once
// Helpers for tests that drive real windows on the test's own thread: find
// controls by ID, and read and answer the message boxes they show (from a
// second thread, since a box blocks the thread that shows it), and press
// keys as the keyboard does.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace window_test {

struct IdSearch {
  int id;
  HWND found;
};

inline BOOL CALLBACK MatchId(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<IdSearch*>(data);
  if (::GetDlgCtrlID(window) != search->id) return TRUE;
  search->found = window;
  return FALSE;
}

inline HWND FindById(HWND root, int id) {
  IdSearch search{id, nullptr};
  ::EnumChildWindows(root, MatchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

inline std::wstring TextOf(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

inline std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

struct SeenBox {
  std::wstring caption;
  std::wstring text;
  bool owned = false;  // the box had an owner window
  bool hasIcon = false;
};

// Answers every message box of `thread` with OK and remembers what it said.
class BoxWatcher {
 public:
  explicit BoxWatcher(DWORD thread = ::GetCurrentThreadId()) : thread_(thread) {
    worker_ = std::thread([this] { Watch(); });
  }
  ~BoxWatcher() {
    stop_ = true;
    worker_.join();
  }
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;

  std::vector<SeenBox> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<SeenBox> seen;
    seen.swap(seen_);
    return seen;
  }

 private:
  void Watch() {
    while (!stop_) {
      std::vector<HWND> boxes;
      ::EnumThreadWindows(thread_, CollectBox, reinterpret_cast<LPARAM>(&boxes));
      for (HWND box : boxes) Answer(box);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  static BOOL CALLBACK CollectBox(HWND window, LPARAM data) {
    if (ClassOf(window) == L"#32770" && ::IsWindowVisible(window)) {
      reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    }
    return TRUE;
  }

  void Answer(HWND box) {
    SeenBox seen;
    seen.caption = TextOf(box);
    seen.owned = ::GetWindow(box, GW_OWNER) != nullptr;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (ClassOf(child) != L"Static") continue;
      if (::GetWindowLongW(child, GWL_STYLE) & SS_ICON) {
        seen.hasIcon = seen.hasIcon || ::SendMessageW(child, STM_GETICON, 0, 0) != 0;
        continue;
      }
      const std::wstring text = TextOf(child);
      if (text.size() > seen.text.size()) seen.text = text;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      seen_.push_back(seen);
    }
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 100 && ::IsWindow(box) && ::IsWindowVisible(box); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  DWORD thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<SeenBox> seen_;
  std::thread worker_;
};

// For the whole of a test that opens a window: a message box of this thread
// that nobody expected (nothing answered it within two seconds) is answered,
// so the test goes on instead of hanging, and reported as a failure with its
// text. It works on the test's own thread (a hook sees the box come, a timer
// of the box's own loop looks again), so no second thread touches the windows.
class UnexpectedBoxes {
 public:
  UnexpectedBoxes() {
    current_ = this;
    hook_ = ::SetWindowsHookExW(WH_CBT, Noticed, nullptr, ::GetCurrentThreadId());
  }
  ~UnexpectedBoxes() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  UnexpectedBoxes(const UnexpectedBoxes&) = delete;
  UnexpectedBoxes& operator=(const UnexpectedBoxes&) = delete;

  // The boxes answered so far, as failure text; empty when there were none.
  std::string Report() {
    std::string report;
    for (const SeenBox& box : seen_) {
      report += "unexpected message box \"" + Narrow(box.caption) + "\": " + Narrow(box.text) + "\n";
    }
    seen_.clear();
    return report;
  }

 private:
  static constexpr UINT_PTR kLookAgain = 0x5142;

  static LRESULT CALLBACK Noticed(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && ClassOf(window) == L"#32770") ::SetTimer(window, kLookAgain, 2000, StillThere);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static void CALLBACK StillThere(HWND box, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(box, id);
    if (!current_ || !::IsWindow(box) || !::IsWindowVisible(box)) return;
    SeenBox seen;
    seen.caption = TextOf(box);
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (ClassOf(child) != L"Static" || (::GetWindowLongW(child, GWL_STYLE) & SS_ICON)) continue;
      const std::wstring text = TextOf(child);
      if (text.size() > seen.text.size()) seen.text = text;
    }
    current_->seen_.push_back(seen);
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

  static std::string Narrow(const std::wstring& text) {
    std::string utf8(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.c_str(),
                                                                static_cast<int>(text.size()), nullptr,
                                                                0, nullptr, nullptr)),
                     '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
  }

  static inline UnexpectedBoxes* current_ = nullptr;
  HHOOK hook_ = nullptr;
  std::vector<SeenBox> seen_;
};

// Sends BM_CLICK as the automation does; the handler runs before it returns.
inline void ClickById(HWND root, int id) { ::SendMessageW(FindById(root, id), BM_CLICK, 0, 0); }

// A key pressed and let go on the focused control of `root`'s thread (or on
// `root` when nothing has the focus); `deliver` runs the thread's messages.
// With `shift`, Shift is held down meanwhile; `repeated` is the keyboard's
// auto-repeat of a key held down.
struct Key {
  UINT code;
  bool shift = false;
  bool repeated = false;
};

inline void PressKey(HWND root, Key key, const std::function<void()>& deliver) {
  BYTE state[256] = {};
  ::GetKeyboardState(state);
  const BYTE shiftBefore = state[VK_SHIFT];
  state[VK_SHIFT] = key.shift ? 0x80 : 0;
  ::SetKeyboardState(state);
  HWND target = ::GetFocus() ? ::GetFocus() : root;
  const LPARAM scanCode = static_cast<LPARAM>(::MapVirtualKeyW(key.code, MAPVK_VK_TO_VSC)) << 16;
  const LPARAM repeatBit = key.repeated ? (LPARAM(1) << 30) : 0;
  ::PostMessageW(target, WM_KEYDOWN, key.code, scanCode | repeatBit | 1);
  ::PostMessageW(target, WM_KEYUP, key.code, scanCode | 1 | (LPARAM(3) << 30));
  deliver();
  state[VK_SHIFT] = shiftBefore;
  ::SetKeyboardState(state);
}

// The control IDs the focus visits in `steps` presses of Tab (Shift+Tab).
inline std::vector<int> TabWalk(HWND root, size_t steps, bool shift, const std::function<void()>& deliver) {
  std::vector<int> visited;
  for (size_t i = 0; i < steps; ++i) {
    PressKey(root, Key{VK_TAB, shift}, deliver);
    visited.push_back(::GetDlgCtrlID(::GetFocus()));
  }
  return visited;
}

inline bool IsShown(HWND root, int id) {
  HWND control = FindById(root, id);
  return control && ::IsWindowVisible(control);
}

}  // namespace window_test
