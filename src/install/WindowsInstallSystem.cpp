/*
 * Implements InstallSystem for Windows. Each override forwards its arguments to a sysops helper or
 * to the shell and returns that helper's result unchanged. The class sits in an anonymous
 * namespace, so other code can reach it only through MakeWindowsInstallSystem. That function hands
 * the caller sole ownership through a unique_ptr.
 */
#include "install/InstallSystem.h"

#include <shellapi.h>
#include <shlobj.h>

#include "sysops/DiskSpace.h"
#include "sysops/FileSystem.h"
#include "sysops/Qarnfileop.h"

namespace {

class WindowsInstallSystem : public InstallSystem {
 public:
  std::wstring ProductVersion(const std::wstring& modulePath) override {
    return GetProductVersion(modulePath);
  }
  // Collects the drive entries into a local vector and returns it. leadText is passed through
  // untouched to ListLogicalDrives.
  std::vector<std::wstring> DriveListEntries(const std::wstring& leadText) override {
    std::vector<std::wstring> entries;
    ListLogicalDrives(entries, leadText);
    return entries;
  }
  // The :: prefix picks the global function of the same name. Without it, the override's own name
  // hides that function, and the call would become recursive.
  bool IsCdromPath(const std::wstring& path) override { return ::IsCdromPath(path); }
  bool IsReadOnlyVolume(const std::wstring& path) override { return ::IsReadOnlyVolume(path); }
  std::uint64_t FreeBytes(const std::wstring& path) override { return GetDiskFreeBytes(path); }
  std::optional<std::uint64_t> TotalFreeBytes(const std::wstring& driveRoot) override {
    return GetTotalFreeBytes(driveRoot);
  }
  bool IsProcessRunning(const std::wstring& programPath) override {
    return ::IsProcessRunning(programPath.c_str());
  }
  bool IsFileInUse(const std::wstring& path) override { return ::IsFileInUse(path); }
  bool FileExists(const std::wstring& path) override { return ::FileExists(path); }
  // CSIDL_DESKTOPDIRECTORY asks for the file-system folder that holds the desktop's files. owner
  // is the window handle handed to that lookup.
  std::wstring DesktopFolder(HWND owner) override {
    return GetSpecialFolderPath(owner, CSIDL_DESKTOPDIRECTORY);
  }
  void CreateShellLink(const std::wstring& target, const std::wstring& workingFolder,
                       const std::wstring& linkFile, const std::wstring& arguments) override {
    ::CreateShellLink(target, workingFolder, linkFile, arguments);
  }
  void RunProgram(const std::wstring& file, int showCommand) override {
    ::RunProgram(nullptr, nullptr, file.c_str(), nullptr, nullptr, 0, showCommand, false);
  }
  // ShellExecuteW is given the "Open" verb and a null folder, so the file is opened with the
  // calling process's current folder as its working folder.
  void ShellOpen(const std::wstring& file, const std::wstring& parameters, int showCommand) override {
    ::ShellExecuteW(nullptr, L"Open", file.c_str(), parameters.c_str(), nullptr, showCommand);
  }
};

}  // namespace

std::unique_ptr<InstallSystem> MakeWindowsInstallSystem() {
  return std::make_unique<WindowsInstallSystem>();
}
