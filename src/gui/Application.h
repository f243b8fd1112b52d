#pragma once
// The application object: one per process. It keeps the title and
// the application-wide cursor, runs the message loop of the main form and
// shows the standard exception box.
#include <windows.h>

#include <string>

#include "base/QarnError.h"

#include "gui/DpiFunctions.h"
#include "gui/Palette.h"

namespace gui {

class Form;

enum class ScreenCursor { Default, Arrow, HandPoint };

class Application {
 public:
  explicit Application(HINSTANCE instance = ::GetModuleHandleW(nullptr));
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Common controls and window classes; call once before creating forms.
  void Initialize();
  HINSTANCE Instance() const { return instance_; }

  // The title is the caption of ShowMessage and the exception box; it
  // starts as the program file's name without its extension.
  const std::wstring& Title() const { return title_; }
  void SetTitle(std::wstring title) { title_ = std::move(title); }

  // The main form: Run shows it and closing it ends the message loop.
  void SetMainForm(Form* form) { mainForm_ = form; }
  Form* MainForm() const { return mainForm_; }

  // Shows the main form and dispatches messages until Terminate; returns
  // at once without a main form or when Terminate came first.
  void Run();
  // Dispatches every pending message, then returns.
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The standard exception box: the message, the title, an OK button.
  void ShowException(const std::wstring& message);
  // Inside a catch block: shows the caught exception with ShowException.
  // Never throws.
  void ReportCurrentException() noexcept;

  // The display-scaling calls this Windows has. A test may hand in others
  // (or none) before it creates a form.
  const DpiFunctions& DpiCalls() const { return dpiCalls_; }
  void UseDpiCalls(const DpiFunctions& calls) { dpiCalls_ = calls; }

  // Whether Windows' high contrast is on; a test may hand in its own
  // answer before it creates a form.
  bool HighContrast() const { return highContrastQuery_(); }
  void UseHighContrastQuery(bool (*query)()) { highContrastQuery_ = query; }

  // The application-wide cursor; anything but Default overrides every
  // window's own cursor.
  void SetScreenCursor(ScreenCursor cursor);
  ScreenCursor GetScreenCursor() const { return cursor_; }
  // WM_SETCURSOR of a form: true when the application-wide cursor was set.
  bool ApplyScreenCursor() const;

 private:
  bool HandleMessage(MSG& message);

  HINSTANCE instance_;
  std::wstring title_;
  DpiFunctions dpiCalls_ = LookUpDpiFunctions();
  bool (*highContrastQuery_)() = &SystemHighContrast;
  Form* mainForm_ = nullptr;
  ScreenCursor cursor_ = ScreenCursor::Default;
  bool terminated_ = false;
  bool running_ = false;
};

// Runs a window-procedure body: nothing may unwind into Windows, so an
// exception is shown with the application's exception box and `fallback`
// is returned instead.
template <typename Body>
LRESULT GuardCallback(Application& application, LRESULT fallback, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    application.ReportCurrentException();
    return fallback;
  }
}

}  // namespace gui
