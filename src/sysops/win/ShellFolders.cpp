#include <windows.h>

#include <shlobj.h>

#include "base/QarnError.h"
#include "sysops/Qarnfileop.h"
#include "sysops/win/FileOpLastError.h"
#include "base/win/Unique.h"

std::wstring GetSpecialFolderPath(HWND owner, int csidl) {
  std::wstring result;
  try {
    UniqueItemIdList folder;
    // A failed lookup leaves the list empty, and then there is no path.
    SHGetSpecialFolderLocation(owner, csidl, folder.put());
    wchar_t path[MAX_PATH] = {};
    if (folder && SHGetPathFromIDListW(folder.get(), path)) result = path;
  } catch (const QarnError& error) {
    FileOpLastError = error.Message();
  }
  return result;
}
