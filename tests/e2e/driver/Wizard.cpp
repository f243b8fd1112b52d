/*
 * Wraps a Process running the setup program, started in the program's own folder. The main window
 * is found again whenever the cached handle is no longer a window. Control, text and click calls
 * all go through Window(), so before the window exists they act on a null handle. Each wait also
 * checks that the process still runs, so a program that exits ends the wait early.
 */
#include "e2e/driver/Wizard.h"

#include "e2e/driver/Disk.h"
#include "e2e/driver/Text.h"

Wizard::Wizard(const std::wstring& program, const std::wstring& arguments)
    : process_(program, arguments, FolderOf(program)) {}

bool Wizard::WaitForWindow(unsigned milliseconds) {
  return WaitUntil([&] { return Window() != nullptr; }, milliseconds);
}

HWND Wizard::Window() {
  // The cached handle is reused only while it is still a window; otherwise the search runs again
  // and may return null.
  if (window_ && IsWindow(window_)) return window_;
  window_ = MainWindow(process_.Id());
  return window_;
}

HWND Wizard::Control(int controlId) { return FindControl(Window(), controlId); }

bool Wizard::Shown(int controlId) { return IsShown(Control(controlId)); }

std::wstring Wizard::Text(int controlId) { return WindowText(Control(controlId)); }

std::wstring Wizard::Caption() { return WindowText(Window()); }

void Wizard::ClickOn(int controlId) { Click(Control(controlId)); }

bool Wizard::WaitForPage(int pageId, unsigned milliseconds) {
  bool ended = false;
  const bool shown = WaitUntil(
      [&] {
        // A program that ended stops the wait, but then WaitForPage returns false.
        ended = !process_.Running();
        if (ended) return true;
        HWND window = MainWindow(process_.Id());
        if (!window) return false;
        // Refreshes the cache so that later calls use the window the page was found in.
        window_ = window;
        return IsShown(FindControl(window, pageId));
      },
      milliseconds);
  return shown && !ended;
}

ShownBox Wizard::WaitForBox(unsigned milliseconds) {
  ShownBox found;
  WaitUntil(
      [&] {
        // Ending the wait when the program has exited leaves found with a null window.
        if (!process_.Running()) return true;
        const auto boxes = Boxes();
        if (boxes.empty()) return false;
        // Only the first box in enumeration order is returned.
        found = boxes.front();
        return true;
      },
      milliseconds);
  return found;
}

void Wizard::AnswerBox(const ShownBox& box) {
  Answer(box);
  // Waits up to 5 seconds for the box to close; nothing reports whether it did.
  WaitUntil([&] { return !IsWindow(box.window); }, 5000);
}

bool Wizard::RunToPage(int pageId, std::vector<ShownBox>& seen, unsigned milliseconds) {
  bool shown = false;
  WaitUntil(
      [&] {
        // Each box is recorded in seen before it is answered, then the page is checked once,
        // because WaitForPage(pageId, 0) polls a single time.
        for (const ShownBox& box : Boxes()) {
          seen.push_back(box);
          AnswerBox(box);
        }
        shown = WaitForPage(pageId, 0);
        // An exited program ends the loop with shown false.
        return shown || !process_.Running();
      },
      milliseconds);
  return shown;
}

std::string Describe(const ShownBox& box) {
  // A null window is what WaitForBox returns when no box came.
  if (!box.window) return "no message box";
  return "box \"" + ToUtf8(box.caption) + "\": \"" + ToUtf8(box.text) + "\"";
}
