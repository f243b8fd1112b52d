#include <windows.h>

#include <shlobj.h>

#include "package/QarnError.h"
#include "sysops/Qarnfileop.h"
#include "sysops/win/FileOpLastError.h"
#include "sysops/win/Unique.h"

std::wstring GetSpecialFolderPath(HWND owner, int csidl) {
  std::wstring result;
  try {
    ComPtr<IMalloc> allocator;
    if (FAILED(SHGetMalloc(allocator.Put()))) return result;
    ItemIdList folder(allocator.Get());
    // A failed lookup leaves the list empty, and then there is no path.
    SHGetSpecialFolderLocation(owner, csidl, folder.Put());
    wchar_t path[MAX_PATH] = {};
    if (folder && SHGetPathFromIDListW(folder.Get(), path)) result = path;
  } catch (const QarnError& error) {
    FileOpLastError = error.Message();
  }
  return result;
}
