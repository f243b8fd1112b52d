#pragma once
// The installation run, kept apart from the wizard window so tests can drive
// it without one.
#include <windows.h>

#include <string>

struct TPackageInfo;

// What the run needs of the install window.
class InstallRunWindow {
 public:
  virtual ~InstallRunWindow() = default;
  virtual HWND Handle() const = 0;
  virtual void HideWindow() = 0;
  virtual void ShowWindowAgain() = 0;
  virtual void ProcessMessages() = 0;
  // The selected entry of the drive list (a drive root such as E:\).
  virtual std::wstring SelectedDriveRoot() const = 0;
  virtual void SetInstallDrive(const std::wstring& drive) = 0;
  // ExpandPlaceholders with the window's members as they are now.
  virtual std::wstring Expand(const std::wstring& templateText) const = 0;
  // A "警告" box with no owner window and one OK button.
  virtual void Warn(const std::wstring& text) = 0;
};

// Runs the whole installation: hide, the five lists, show, the log file, and
// the warnings about errors or an unwritable log.
void RunInstallationFor(const TPackageInfo& info, InstallRunWindow& window);
