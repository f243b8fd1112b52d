#pragma once
// What the Windows tests need around the code under test: a scratch folder
// of their own, paths of the build's files as Wine sees them, and drives of
// a chosen type that Wine's mount manager defines for the test's lifetime.
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A new, empty folder under %TEMP% for one test, removed after it with
// everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::wstring& Path() const { return path_; }
  // Path() joined with a relative name.
  std::wstring operator/(const std::wstring& name) const { return path_ + L'\\' + name; }

 private:
  std::wstring path_;
};

// Names of a folder's entries. Win32 directly: the deepest test folders are
// longer than the C runtime's directory functions take.
std::vector<std::wstring> ChildNames(const std::wstring& folder);
// Deletes a file, or a folder with everything in it, read-only ones too.
void RemoveTree(const std::wstring& path);

void WriteTextFile(const std::wstring& path, const std::string& content);
std::string ReadWholeFile(const std::wstring& path);
bool Exists(const std::wstring& path);

// A file of the build tree (a Unix path) as a Windows path on Wine's Z:.
std::wstring WinePathOfBuildFile(const char* unixPath);
// The Unix path behind a Windows path; empty outside Wine.
std::string UnixPathOf(const std::wstring& windowsPath);

// A drive letter that the system does not use yet, searched from `from`
// down to C:; 0 when all are taken.
wchar_t FreeDriveLetter(wchar_t from = L'Y');

// A drive letter defined through Wine's mount manager, as winecfg does:
// GetDriveTypeW then reports the given type. An empty Unix folder gives a
// drive without a disc. Removed again when the object goes.
class WineDrive {
 public:
  // Nothing outside Wine or when the mount manager refuses.
  static std::unique_ptr<WineDrive> Define(wchar_t letter, UINT driveType,
                                           const std::string& unixFolder);
  WineDrive(const WineDrive&) = delete;
  WineDrive& operator=(const WineDrive&) = delete;
  ~WineDrive();

  std::wstring Root() const { return std::wstring{letter_, L':', L'\\'}; }

 private:
  explicit WineDrive(wchar_t letter) : letter_(letter) {}
  wchar_t letter_;
};
