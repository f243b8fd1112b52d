#include "package/PackageInfo.h"

TPackageInfo::TPackageInfo()
    : title(L"光碟標籤"),
      ebook_sc(L"禾嶺電子教科書"),
      folder(L"禾嶺電子教科書"),
      // In the install folder: "[driver]:" would give "E::", a path that never exists.
      ebook_exe(L"[driver]\\[folder]\\禾嶺電子教科書.exe"),
      open_ebook(L"OpenEBook.exe"),
      ebook_sc_caption(L"在桌面建立[[title]]捷徑") {}
