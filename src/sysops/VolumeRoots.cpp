/*
 * Derives the root folder each drive query is sent, each from its own reading of the path.
 */
#include "sysops/VolumeRoots.h"

#include "sysops/PathText.h"

std::wstring DriveRootOf(const std::wstring& path) {
  return ExtractFileDrive(path) + L'\\';
}

std::optional<std::wstring> VolumeRootBeforeColon(const std::wstring& path) {
  const std::size_t colon = path.find(L':');
  if (colon == std::wstring::npos) return std::nullopt;
  return path.substr(0, colon) + L":\\";
}

std::optional<std::wstring> FreeSpaceRootOf(const std::wstring& path) {
  // Only the first two characters count, whatever they are: "ab" gives "ab\".
  if (path.size() < 2) return std::nullopt;
  std::wstring root = path.substr(0, 2);
  if (root.back() != L'\\') root += L'\\';
  return root;
}
