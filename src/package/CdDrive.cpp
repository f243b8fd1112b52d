#include "package/CdDrive.h"

std::wstring CdDriveFor(const std::wstring& appPath) {
  // A disc copied to a server keeps setup.exe at the root of the disc's
  // folder, so that folder stands where a disc drive would.
  if (appPath.compare(0, 2, L"\\\\") == 0) {
    return appPath.back() == L'\\' ? appPath.substr(0, appPath.size() - 1) : appPath;
  }
  return appPath.substr(0, 2);
}
