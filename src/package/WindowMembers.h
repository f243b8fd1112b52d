#pragma once
// The window members that the expansion reads (appPath, cdDrive,
// installDrive), as each wizard sets them before it loads its description.
// Both wizards and the publisher's tool take them from here, so qarncheck
// expands exactly as setup.exe does.
#include <string>

#include "package/Expand.h"

struct WindowMembers {
  std::wstring appPath;
  std::wstring cdDrive;
  std::wstring installDrive;

  // What the expansion reads: these members and the window's record.
  ExpansionContext With(const TPackageInfo* packageInfo) const {
    return {appPath, cdDrive, installDrive, packageInfo};
  }
};

// The install window: the program's folder with a trailing backslash, the
// drive it runs from, and C: until the user chooses a drive.
WindowMembers InstallWindowMembers(const std::wstring& programFolder);

// The uninstall window: the folder named after "remove " exactly as given,
// no disc drive, and that folder's first two characters as the install drive.
WindowMembers UninstallWindowMembers(const std::wstring& removeFolder);
