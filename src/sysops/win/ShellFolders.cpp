#include <windows.h>

#include <shlobj.h>

#include "sysops/Qarnfileop.h"
#include "base/win/Unique.h"

std::wstring GetSpecialFolderPath(HWND owner, int csidl) {
  UniqueItemIdList folder;
  // A failed lookup leaves the list empty, and then there is no path.
  SHGetSpecialFolderLocation(owner, csidl, folder.put());
  wchar_t path[MAX_PATH] = {};
  if (folder && SHGetPathFromIDListW(folder.get(), path)) return path;
  return std::wstring();
}
