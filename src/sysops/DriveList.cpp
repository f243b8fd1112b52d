#include "sysops/DriveList.h"

const wchar_t kDefaultDriveListLead[] = L"請選擇磁碟機";

namespace {

// Floppy letters are skipped by name: A: and B: are never offered.
bool IsFloppyLetterRoot(const std::wstring& root) {
  if (root.size() != 3 || root[1] != L':' || root[2] != L'\\') return false;
  const wchar_t letter = root[0];
  return letter == L'A' || letter == L'a' || letter == L'B' || letter == L'b';
}

}  // namespace

std::vector<std::wstring> DriveListItems(const std::wstring& leadText,
                                         const std::wstring& driveStrings) {
  std::vector<std::wstring> items{leadText.empty() ? std::wstring(kDefaultDriveListLead) : leadText};
  std::size_t start = 0;
  while (start < driveStrings.size()) {
    std::size_t end = driveStrings.find(L'\0', start);
    if (end == std::wstring::npos) end = driveStrings.size();
    // An empty entry marks the end of the multi-string, so "C:\\0\0D:\" yields only the lead and
    // "C:\".
    if (end == start) break;
    std::wstring root = driveStrings.substr(start, end - start);
    if (!IsFloppyLetterRoot(root)) items.push_back(std::move(root));
    start = end + 1;
  }
  return items;
}
