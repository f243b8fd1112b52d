#pragma once
// What the install window asks of the system: drive queries, the running
// program check, starting programs and the e-book shortcut. The window
// reaches the system only through this, so tests can stand in for a
// CD-ROM drive, a full disk or a running e-book program.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class InstallSystem {
 public:
  virtual ~InstallSystem() = default;

  virtual std::wstring ProductVersion(const std::wstring& modulePath) = 0;
  // The drive list's entries: `leadText`, then the drive roots less A:\ and B:\.
  virtual std::vector<std::wstring> DriveListEntries(const std::wstring& leadText) = 0;
  virtual bool IsCdromPath(const std::wstring& path) = 0;
  virtual bool IsReadOnlyVolume(const std::wstring& path) = 0;
  // Free bytes of the drive named by the path's first two characters; 0
  // when unknown.
  virtual std::uint64_t FreeBytes(const std::wstring& path) = 0;
  // GetDiskFreeSpaceExW's total free bytes of a drive root; none on failure.
  virtual std::optional<std::uint64_t> TotalFreeBytes(const std::wstring& driveRoot) = 0;
  virtual bool IsProcessRunning(const std::wstring& programPath) = 0;
  // True when the file cannot be had for exclusive writing; only asks.
  virtual bool IsFileInUse(const std::wstring& path) = 0;
  virtual bool FileExists(const std::wstring& path) = 0;
  virtual std::wstring DesktopFolder(HWND owner) = 0;
  virtual void CreateShellLink(const std::wstring& target, const std::wstring& workingFolder,
                               const std::wstring& linkFile, const std::wstring& arguments) = 0;
  // Starts a program through the shell without waiting.
  virtual void RunProgram(const std::wstring& file, int showCommand) = 0;
  // ShellExecuteW "Open" with no owner and no working folder.
  virtual void ShellOpen(const std::wstring& file, const std::wstring& parameters, int showCommand) = 0;
};

// The real thing, over the file and system operations.
std::unique_ptr<InstallSystem> MakeWindowsInstallSystem();
