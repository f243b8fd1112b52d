#pragma once
// The installation run, kept apart from the wizard window so tests can drive
// it without one.
#include <string>

#include "wizard/RunWindow.h"

struct TPackageInfo;

// What the run needs of the install window.
class InstallRunWindow : public WizardRunWindow {
 public:
  virtual void ProcessMessages() = 0;
  // The selected entry of the drive list (a drive root such as E:\).
  virtual std::wstring SelectedDriveRoot() const = 0;
  virtual void SetInstallDrive(const std::wstring& drive) = 0;
};

// Runs the whole installation: hide, the five lists, show, the log file, and
// the warnings about errors or an unwritable log.
void RunInstallationFor(const TPackageInfo& info, InstallRunWindow& window);
