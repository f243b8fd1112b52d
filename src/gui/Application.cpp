#include "gui/Application.h"

#include <commctrl.h>

#include <exception>
#include <vector>

#include "gui/Form.h"
#include "gui/WindowClass.h"
#include "gui/WindowLibraries.h"
#include "base/ProgramPath.h"
#include "base/QarnError.h"
#include "base/Utf.h"
#include "base/win/SystemLibraries.h"

namespace gui {
namespace {

std::wstring FileNameWithoutExtension(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/:");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of(L'.');
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

Application::Application(HINSTANCE instance)
    : instance_(instance), title_(FileNameWithoutExtension(::ProgramFilePath())) {
  // Before any form starts decoding its pictures on a second thread.
  LoadWindowLibraries();
}

void Application::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  // comctl32.dll is not a known DLL; loaded by name after the search was
  // restricted, the manifest still makes it the common controls 6.
  static const auto initCommonControlsEx =
      FindSystemFunction<decltype(&::InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
  if (initCommonControlsEx) initCommonControlsEx(&controls);
}

void Application::Run() {
  if (terminated_ || !mainForm_) return;
  mainForm_->Show();
  running_ = true;
  MSG message;
  while (!terminated_) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    HandleMessage(message);
  }
  running_ = false;
  terminated_ = true;
}

void Application::ProcessMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      terminated_ = true;
      return;
    }
    HandleMessage(message);
  }
}

bool Application::HandleMessage(MSG& message) {
  if (Form* form = Form::FromHandle(::GetAncestor(message.hwnd, GA_ROOT))) {
    try {
      if (form->HandleDialogKey(message)) return true;
    } catch (...) {
      ReportCurrentException();
      return true;
    }
  }
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
  return true;
}

void Application::Terminate() {
  terminated_ = true;
  // Wakes a waiting message loop; outside one there is nothing to wake.
  if (running_) ::PostQuitMessage(0);
}

void Application::ShowException(const std::wstring& message) {
  std::wstring text = message;
  if (!text.empty() && text.back() != L'.' && text.back() != L'。') text += L'.';
  HWND owner = mainForm_ && mainForm_->Visible() ? mainForm_->Handle() : nullptr;
  ::MessageBoxW(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}

void Application::ReportCurrentException() noexcept {
  try {
    ShowException(CurrentExceptionMessage());
  } catch (...) {
    // Out of memory while reporting: nothing better is left to do.
  }
}

void Application::SetScreenCursor(ScreenCursor cursor) {
  cursor_ = cursor;
  ::SetCursor(SystemCursor(cursor == ScreenCursor::HandPoint));
}

bool Application::ApplyScreenCursor() const {
  if (cursor_ == ScreenCursor::Default) return false;
  ::SetCursor(SystemCursor(cursor_ == ScreenCursor::HandPoint));
  return true;
}

}  // namespace gui
