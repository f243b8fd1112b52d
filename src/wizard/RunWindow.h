#pragma once
// What the installation run and the removal run both need of their wizard
// window; each run's own interface adds what only it uses.
#include <windows.h>

#include <string>

class WizardRunWindow {
 public:
  virtual ~WizardRunWindow() = default;
  virtual HWND Handle() const = 0;
  virtual void HideWindow() = 0;
  virtual void ShowWindowAgain() = 0;
  // ExpandPlaceholders with the window's members as they are now.
  virtual std::wstring Expand(const std::wstring& templateText) const = 0;
  // A "警告" box with no owner window and one OK button.
  virtual void Warn(const std::wstring& text) = 0;
};
