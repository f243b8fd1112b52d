#pragma once
// A system for the install window to work on in tests: drives, their kinds
// and free space, running programs and existing files are whatever the test
// says; every action is recorded instead of done. It has no way to delete a
// file: the window must never need one.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "install/InstallSystem.h"

class FakeInstallSystem : public InstallSystem {
 public:
  struct Link {
    std::wstring target, workingFolder, file, arguments;
  };
  struct Open {
    std::wstring file, parameters;
    int show;
  };

  std::wstring version = L"1.0.4.0";
  std::vector<std::wstring> drives{L"C:\\", L"E:\\"};
  std::set<std::wstring> cdroms, readOnly;     // by drive, "E:"
  std::map<std::wstring, std::uint64_t> free;  // by drive, "E:"
  std::map<std::wstring, std::uint64_t> totalFree;  // by root, "E:\"
  std::set<std::wstring> running, inUse, files;
  std::wstring desktop = L"C:\\Users\\reader\\Desktop";

  std::vector<std::wstring> asked;  // the checks, in the order asked
  std::vector<Link> links;
  std::vector<std::pair<std::wstring, int>> started;
  std::vector<Open> opened;

  std::wstring ProductVersion(const std::wstring&) override { return version; }
  std::vector<std::wstring> DriveListEntries(const std::wstring& lead) override {
    std::vector<std::wstring> entries{lead};
    entries.insert(entries.end(), drives.begin(), drives.end());
    return entries;
  }
  bool IsCdromPath(const std::wstring& path) override {
    asked.push_back(L"cdrom " + path);
    return cdroms.count(path) != 0;
  }
  bool IsReadOnlyVolume(const std::wstring& path) override {
    asked.push_back(L"read-only " + path);
    return readOnly.count(path) != 0;
  }
  std::uint64_t FreeBytes(const std::wstring& path) override {
    asked.push_back(L"free " + path);
    const auto found = free.find(path.substr(0, 2));
    return found == free.end() ? 0 : found->second;
  }
  std::optional<std::uint64_t> TotalFreeBytes(const std::wstring& root) override {
    const auto found = totalFree.find(root);
    if (found == totalFree.end()) return std::nullopt;
    return found->second;
  }
  bool IsProcessRunning(const std::wstring& path) override {
    asked.push_back(L"running " + path);
    return running.count(path) != 0;
  }
  bool IsFileInUse(const std::wstring& path) override {
    asked.push_back(L"in use " + path);
    return inUse.count(path) != 0;
  }
  bool FileExists(const std::wstring& path) override { return files.count(path) != 0; }
  std::wstring DesktopFolder(HWND) override { return desktop; }
  void CreateShellLink(const std::wstring& target, const std::wstring& workingFolder,
                       const std::wstring& file, const std::wstring& arguments) override {
    links.push_back({target, workingFolder, file, arguments});
  }
  void RunProgram(const std::wstring& file, int show) override { started.emplace_back(file, show); }
  void ShellOpen(const std::wstring& file, const std::wstring& parameters, int show) override {
    opened.push_back({file, parameters, show});
  }
};
