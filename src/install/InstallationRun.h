#pragma once
// The installation run, kept apart from the wizard window so tests can drive
// it without one. It carries out the install plan (InstallPlan.h).
#include <string>

#include "package/WindowMembers.h"
#include "wizard/RunWindow.h"

struct TPackageInfo;

// What the run needs of the install window.
class InstallRunWindow : public WizardRunWindow {
 public:
  virtual void ProcessMessages() = 0;
  // appPath, cdDrive and the installDrive the select page set.
  virtual WindowMembers Members() const = 0;
};

// Runs the whole installation: hide, the five lists, show, the log file, and
// the warnings about errors or an unwritable log.
void RunInstallationFor(const TPackageInfo& info, InstallRunWindow& window);
