#include <windows.h>

#include <vector>

#include "base/win/Unique.h"
#include "sysops/DeleteGuard.h"
#include "sysops/PathText.h"
#include "sysops/Qarnfileop.h"
#include "sysops/win/DeleteSafety.h"
#include "sysops/win/FileOpLastError.h"

namespace {

struct FolderEntry {
  std::wstring path;
  bool realFolder = false;  // a folder that is not a link to another
};

std::vector<FolderEntry> EntriesOf(const std::wstring& folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (!search) return entries;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const DWORD attributes = found.dwFileAttributes;
    entries.push_back({folder + L"\\" + name, (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
                                                  !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)});
  } while (FindNextFileW(search.get(), &found));
  return entries;
}

void DeleteAllBut(const std::wstring& folder, const std::wstring& keep, HWND owner) {
  for (const FolderEntry& entry : EntriesOf(folder)) {
    if (SamePath(entry.path, keep)) continue;
    if (IsPathWithin(keep, entry.path)) {
      // A link on the way is never walked through: what it leads to is not
      // ours to sort. It stays, with the kept file, for the later step.
      if (entry.realFolder) DeleteAllBut(entry.path, keep, owner);
      continue;
    }
    ShellDeletePath(entry.path, owner);
  }
}

}  // namespace

int ShellDeletePathKeeping(const std::wstring& path, const std::wstring& keep, HWND owner) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool realFolder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
                          !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
  // A link is the shell's to delete, as always: its far side is never sorted here.
  if (keep.empty() || !realFolder || SamePath(path, keep) || !IsPathWithin(keep, path)) {
    return ShellDeletePath(path, owner);
  }
  FileOpLastError.clear();
  const std::wstring refusal = DeleteRefusalOnThisSystem(path);
  if (!refusal.empty()) {
    FileOpLastError = refusal;
    return kDeleteRefused;
  }
  DeleteAllBut(WithoutTrailingBackslashes(path), keep, owner);
  return 0;
}
