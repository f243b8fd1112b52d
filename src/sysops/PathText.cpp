/*
 * Splits path text into its drive or share part, its folder and its name, and lists the folders
 * ForceDirectories creates one by one, leaving out the root that cannot be created.
 */
#include "sysops/PathText.h"

#include "sysops/FileSystem.h"

namespace {

// Length of the part that cannot be created: "C:\", "\\server\share\", "\".
std::size_t RootLength(const std::wstring& path) {
  // "C:\x" gives 3 and "C:x" gives 2. "\\srv\share\x" gives the 12 characters of "\\srv\share"
  // plus its backslash, 13 in all. "\x" gives 1 and "x" gives 0.
  if (path.size() >= 2 && path[1] == L':') {
    return path.size() >= 3 && path[2] == L'\\' ? 3 : 2;
  }
  if (StartsWithTwoBackslashes(path)) {
    const std::wstring drive = ExtractFileDrive(path);
    return drive.size() < path.size() ? drive.size() + 1 : drive.size();
  }
  return !path.empty() && path[0] == L'\\' ? 1 : 0;
}

}  // namespace

std::wstring ExtractFileDrive(const std::wstring& path) {
  if (path.size() >= 2 && path[1] == L':') return path.substr(0, 2);
  if (!StartsWithTwoBackslashes(path)) return L"";
  // \\server\share: up to the backslash after the share name.
  const std::size_t shareStart = path.find(L'\\', 2);
  // "\\srv" and "\\srv\share" have no further backslash, so the whole text is the drive.
  if (shareStart == std::wstring::npos) return path;
  const std::size_t shareEnd = path.find(L'\\', shareStart + 1);
  return shareEnd == std::wstring::npos ? path : path.substr(0, shareEnd);
}

std::wstring ExtractFilePath(const std::wstring& path) {
  const std::size_t last = path.find_last_of(L"\\:");
  return last == std::wstring::npos ? L"" : path.substr(0, last + 1);
}

std::wstring TextAfterLastBackslash(const std::wstring& path) {
  const std::size_t last = path.rfind(L'\\');
  return last == std::wstring::npos ? path : path.substr(last + 1);
}

bool StartsWithTwoBackslashes(const std::wstring& path) {
  return path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\';
}

std::wstring WithoutTrailingBackslashes(const std::wstring& path) {
  const std::size_t last = path.find_last_not_of(L'\\');
  return last == std::wstring::npos ? L"" : path.substr(0, last + 1);
}

std::vector<std::wstring> FolderChain(const std::wstring& path) {
  const std::wstring folder = WithoutTrailingBackslashes(path);
  std::vector<std::wstring> chain;
  std::size_t segmentStart = RootLength(folder);
  // Each segment end adds the path up to it. "C:\a\\b\" loses its trailing backslash, then gives
  // "C:\a" and "C:\a\\b", with the doubled backslash left inside the text.
  while (segmentStart < folder.size()) {
    std::size_t segmentEnd = folder.find(L'\\', segmentStart);
    if (segmentEnd == std::wstring::npos) segmentEnd = folder.size();
    // A doubled backslash is no folder of its own.
    if (segmentEnd > segmentStart) chain.push_back(folder.substr(0, segmentEnd));
    segmentStart = segmentEnd + 1;
  }
  return chain;
}

