#pragma once
// One running setup.exe seen from outside: its window, its controls by ID,
// its pages and its message boxes.
#include <string>
#include <vector>

#include "e2e/driver/Process.h"
#include "e2e/driver/Ui.h"

class Wizard {
 public:
  // Starts `program` in its own folder, as a double click on the disc does;
  // `arguments` empty for the install wizard, "remove <folder>" to remove.
  explicit Wizard(const std::wstring& program, const std::wstring& arguments = L"");

  bool Started() const { return process_.Started(); }
  Process& Program() { return process_; }
  // Waits until the program shows its main window.
  bool WaitForWindow(unsigned milliseconds = 20000);
  HWND Window();
  HWND Control(int controlId);
  bool Shown(int controlId);
  std::wstring Text(int controlId);
  std::wstring Caption();
  void ClickOn(int controlId);
  // Waits until the window is on screen with the page `pageId` shown.
  bool WaitForPage(int pageId, unsigned milliseconds = 60000);

  // Waits for a message box of this program; empty window when none came.
  ShownBox WaitForBox(unsigned milliseconds = 10000);
  std::vector<ShownBox> Boxes() { return MessageBoxes(process_.Id()); }
  // Answers the box and waits until it is gone.
  void AnswerBox(const ShownBox& box);
  // Answers every box the program shows on the way (adding it to `seen`)
  // until the page is on screen.
  bool RunToPage(int pageId, std::vector<ShownBox>& seen, unsigned milliseconds = 120000);
  bool WaitForExit(unsigned milliseconds = 20000) { return process_.WaitForExit(milliseconds); }

 private:
  Process process_;
  HWND window_ = nullptr;
};

// Everything the wizard has reported on screen since it started, for the
// failure messages of the scenarios.
std::string Describe(const ShownBox& box);
