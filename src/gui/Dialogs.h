#pragma once
// The program's two kinds of message: the plain message dialog and the
// ownerless box the caller names.
#include <string>

namespace gui {

class Application;

// The plain message dialog: the text, one OK button, the application's title
// as caption, modal to the visible main form.
void ShowMessage(const Application& application, const std::wstring& text);

// A message box with no owner window, the caller's caption and one OK
// button (MessageBoxW with MB_OK: no icon).
void ShowWarning(const std::wstring& caption, const std::wstring& text);

}  // namespace gui
