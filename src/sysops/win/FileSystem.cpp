#include "sysops/FileSystem.h"

#include <windows.h>

#include <optional>

#include "base/QarnError.h"
#include "sysops/PathText.h"
#include "sysops/win/DeleteSafety.h"
#include "base/win/Unique.h"

namespace {

// The attributes of what the path names, through a symbolic link or
// junction to its target; nothing when the path or the target is missing.
std::optional<DWORD> AttributesOfTarget(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return attributes;
  // Opening without FILE_FLAG_OPEN_REPARSE_POINT follows the link.
  const UniqueFileHandle target(CreateFileW(path.c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!target) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(target.get(), &information)) return std::nullopt;
  return information.dwFileAttributes;
}

}  // namespace

bool FileExists(const std::wstring& path) {
  const std::optional<DWORD> attributes = AttributesOfTarget(path);
  return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::wstring& path) {
  const std::optional<DWORD> attributes = AttributesOfTarget(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ForceDirectories(const std::wstring& path) {
  if (path.empty()) throw QarnError(L"Unable to create directory");
  const std::vector<std::wstring> chain = FolderChain(path);
  for (const auto& folder : chain) {
    // A failure shows in the final test; a folder made meanwhile by
    // someone else is as good as one made here.
    if (!DirectoryExists(folder)) CreateDirectoryW(folder.c_str(), nullptr);
  }
  return DirectoryExists(chain.empty() ? path : chain.back());
}

bool IsFileInUse(const std::wstring& path) {
  // Wine lets an administrator write to a read-only file; Windows never does.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY)) return true;
  const UniqueFileHandle exclusive(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return !exclusive;
}

bool RemoveEmptyFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return false;
  }
  if (!DeleteRefusalOnThisSystem(path).empty()) return false;
  // Refused by the system for a folder that still holds anything.
  return RemoveDirectoryW(path.c_str()) != FALSE;
}
