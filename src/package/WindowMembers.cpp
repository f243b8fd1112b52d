/*
 * Builds the expansion's window members the way the install and uninstall windows set them.
 */
#include "package/WindowMembers.h"

#include "package/CdDrive.h"

WindowMembers InstallWindowMembers(const std::wstring& programFolder) {
  WindowMembers members;
  members.appPath = programFolder;
  if (members.appPath.empty() || members.appPath.back() != L'\\') members.appPath += L'\\';
  members.cdDrive = CdDriveFor(members.appPath);
  members.installDrive = L"C:";
  return members;
}

WindowMembers UninstallWindowMembers(const std::wstring& removeFolder) {
  WindowMembers members;
  members.appPath = removeFolder;
  // A text shorter than two characters is taken whole; cdDrive stays empty.
  members.installDrive = removeFolder.substr(0, 2);
  return members;
}
