/*
 * Shows the program's two message boxes, each with a single OK button: one owned by the main form
 * while that form is visible, and one with no owner.
 */
#include "gui/Dialogs.h"

#include <windows.h>

#include "gui/Application.h"
#include "gui/Form.h"

namespace gui {

void ShowMessage(const Application& application, const std::wstring& text) {
  Form* main = application.MainForm();
  // If the main form is missing or hidden, the box gets no owner window.
  HWND owner = main && main->Visible() ? main->Handle() : nullptr;
  ::MessageBoxW(owner, text.c_str(), application.Title().c_str(), MB_OK);
}

void ShowWarning(const std::wstring& caption, const std::wstring& text) {
  ::MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

}  // namespace gui
