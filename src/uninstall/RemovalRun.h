#pragma once
// The removal run, kept apart from the uninstall window so tests can drive it
// without one.
#include <windows.h>

#include <string>

struct TPackageInfo;

// What the run needs of the uninstall window.
class RemovalRunWindow {
 public:
  virtual ~RemovalRunWindow() = default;
  virtual HWND Handle() const = 0;
  virtual void HideWindow() = 0;
  virtual void ShowWindowAgain() = 0;
  virtual void NextPage() = 0;
  virtual std::wstring Expand(const std::wstring& templateText) const = 0;
  // A "警告" box with no owner window and one OK button.
  virtual void Warn(const std::wstring& text) = 0;
  // The plain message dialog (OK, the application title as caption).
  virtual void ShowPlainMessage(const std::wstring& text) = 0;
};

void RunRemovalFor(const TPackageInfo& info, RemovalRunWindow& window);
