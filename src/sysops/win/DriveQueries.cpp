#include "sysops/DriveList.h"
#include "sysops/FileSystem.h"
#include "sysops/PathText.h"
#include "sysops/Qarnfileop.h"
#include "sysops/VolumeRoots.h"

namespace {

// All 26 roots need 105 characters; the rest is room to spare.
constexpr DWORD kDriveStringsCapacity = 258;
// The volume and file-system names are read and not used.
constexpr DWORD kVolumeNameCapacity = MAX_PATH + 1;

}  // namespace

bool ListLogicalDrives(std::vector<std::wstring>& list, const std::wstring& leadText) {
  std::wstring driveStrings(kDriveStringsCapacity, L'\0');
  const DWORD length = GetLogicalDriveStringsW(kDriveStringsCapacity, driveStrings.data());
  // A length beyond the buffer is the size the system would have needed.
  const bool succeeded = length != 0 && length <= kDriveStringsCapacity;
  driveStrings.resize(succeeded ? length : 0);
  list = DriveListItems(leadText, driveStrings);
  return succeeded;
}

bool IsCdromPath(const std::wstring& path) {
  if (StartsWithTwoBackslashes(path) || path.empty()) return false;
  // An empty CD-ROM drive has no root folder, so it ends here.
  if (!FileExists(path) && !DirectoryExists(path)) return false;
  return GetDriveTypeW(DriveRootOf(path).c_str()) == DRIVE_CDROM;
}

bool IsReadOnlyVolume(const std::wstring& path) {
  const std::optional<std::wstring> root = VolumeRootBeforeColon(path);
  if (!root) return false;
  wchar_t volumeName[kVolumeNameCapacity] = {};
  wchar_t fileSystemName[kVolumeNameCapacity] = {};
  DWORD serialNumber = 0;
  DWORD maximumComponentLength = 0;
  DWORD fileSystemFlags = 0;
  if (!GetVolumeInformationW(root->c_str(), volumeName, kVolumeNameCapacity, &serialNumber,
                             &maximumComponentLength, &fileSystemFlags, fileSystemName,
                             kVolumeNameCapacity)) {
    return false;
  }
  return (fileSystemFlags & FILE_READ_ONLY_VOLUME) != 0;
}
